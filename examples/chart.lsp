; chart.lsp -- a bar chart of data read from a file, in mode 4.
;
; Shows: reading a data file expression by expression with OPENI and READ,
; scaling the values to the screen, filled bars drawn from vertical lines,
; and the y axis of the graphics screen, which grows upward from the bottom.
;
; Run:  morva --screenshot chart.png chart.lsp < /dev/null
; It reads rainfall.dat from the current directory.

; The list of (month amount) entries of the file.
(defun read-data (name)
  (let ((f (openi name)) (data nil) x)
    (if (null f) (error "cannot open the data file" name))
    (do () ((eq (setq x (read f 'end)) 'end))
      (setq data (cons x data)))
    (close f)
    (reverse data)))

(setq data (read-data "rainfall.dat"))
(setq largest (apply 'max (mapcar 'cadr data)))

(setq base 20 height 160 bar-width 18 gap 6 left 14)

; A filled bar: one vertical line for every column of pixels.
(defun bar (x value colour)
  (let ((top (+ base (/ (* value height) largest))))
    (colors colour 1 0)
    (dotimes (i bar-width)
      (line (+ x i) base (+ x i) top))))

(mode 4)
; The axis under the bars, in white.
(colors 3 1 0)
(line (- left 4) (- base 2) 310 (- base 2))
; The bars: the wettest month in magenta, the others in cyan.
(do ((d data (cdr d)) (x left (+ x bar-width gap)))
    ((null d))
  (bar x (cadr (car d)) (if (= (cadr (car d)) largest) 2 1)))
; A mark every 20 millimetres on the left.
(colors 3 1 0)
(do ((mm 0 (+ mm 20))) ((> mm largest))
  (line 2 (+ base (/ (* mm height) largest)) 8 (+ base (/ (* mm height) largest))))

(princ "months: ") (princ (length data))
(princ ", wettest: ") (princ largest) (princ " mm") (terpri)
