; datafile.lsp -- reading and writing data files.
;
; Shows: reading Lisp data from a file with READ until its end, writing
; data with PRINT so that READ can read it back, writing a text report
; with PRINC and TERPRI, reading text line by line with READ-LINE, and
; sending the standard output into a file for a while.
;
; Run:  morva -q datafile.lsp
; The program runs, then leaves you at the prompt with its functions
; defined, to try them (Ctrl-Z or (EXIT) ends MORVA).
; It reads rainfall.dat and writes wet-months.dat and report.txt in the
; current directory.

; Every expression of a file, as a list.
(defun read-all (name)
  (let ((f (openi name)) (items nil) x)
    (if (null f) (error "cannot open" name))
    (do () ((eq (setq x (read f 'end-of-file)) 'end-of-file))
      (setq items (cons x items)))
    (close f)
    (reverse items)))

; Writes each item with PRINT: one readable expression per line.
(defun write-all (name items)
  (let ((f (openo name)))
    (dolist (x items) (print x f))
    (close f)))

(setq data (read-all "rainfall.dat"))
(setq total (apply '+ (mapcar 'cadr data)))
(setq mean (/ (float total) (length data)))

; The months above the mean, written as data and read back.
(setq wet nil)
(dolist (d data) (if (> (cadr d) mean) (setq wet (cons d wet))))
(write-all "wet-months.dat" (reverse wet))
(princ "read back: ")
(print (read-all "wet-months.dat"))

; A text report. While *STANDARD-OUTPUT* is the file, PRINC writes there.
(setq report (openo "report.txt"))
(setq console *standard-output*)
(setq *standard-output* report)
(princ "Rainfall report") (terpri)
(princ "total: ") (princ total) (princ " mm") (terpri)
(princ "mean: ") (princ mean) (princ " mm") (terpri)
(princ "wet months: ") (princ (length wet)) (terpri)
(setq *standard-output* console)
(close report)

; The report, read back line by line.
(setq f (openi "report.txt"))
(do ((line (read-line f) (read-line f)) (n 1 (+ n 1)))
    ((null line))
  (princ n) (princ "| ") (princ line) (terpri))
(close f)
