; menu.lsp -- a menu on the 80 x 25 text screen.
;
; Shows: CLEAR, SET-CURSOR, SET-INVERSE (the highlighted entry), the PC's
; box-drawing characters (code page 437) written with WRITE-CHAR, and
; GET-KEY with the cursor keys' codes (Up 200, Down 208).
;
; Run at a terminal:  morva -q menu.lsp
; Up/Down (or w/s) move the bar, Enter chooses, Esc or q ends.
; Afterwards MORVA's prompt comes back ((EXIT) ends MORVA).

(setq entries '("Say hello" "Count to five" "Show the time of day" "Quit"))
(setq top 8 left 28 width 24)

; A row of the box: a left corner, width times a line, a right corner.
(defun box-row (row l mid r)
  (set-cursor row left)
  (write-char l)
  (dotimes (i width) (write-char mid))
  (write-char r))

(defun draw-box ()
  (box-row (- top 1) 201 205 187)            ; top:    double corners and line
  (dotimes (i (length entries))
    (box-row (+ top i) 186 32 186))          ; sides:  double vertical line
  (box-row (+ top (length entries)) 200 205 188))

; One entry, in inverse when it is the chosen one.
(defun draw-entry (i chosen)
  (set-cursor (+ top i) (+ left 2))
  (set-inverse (= i chosen))
  (princ " ")
  (princ (nth i entries))
  (dotimes (k (- width 4 (length (nth i entries)))) (princ " "))
  (set-inverse nil))

(defun draw-menu (chosen)
  (dotimes (i (length entries)) (draw-entry i chosen)))

(defun message (text)
  (set-cursor 16 left)
  (clear-eol)
  (princ text))

(defun act (i)
  (cond ((= i 0) (message "Hello!"))
        ((= i 1) (message "1 2 3 4 5"))
        ((= i 2) (message "It is MORVA time."))))

(defun menu ()
  (clear)
  (set-cursor 5 left)
  (princ "MORVA menu: choose with Enter")
  (draw-box)
  (do ((chosen 0) (key 0) (last (- (length entries) 1)))
      ((or (= key 27) (= key #\q)
           (and (= chosen last) (or (= key 13) (= key 10))))
       (clear)
       (princ "Goodbye.")
       (terpri))
    (draw-menu chosen)
    (set-cursor 20 0)
    (setq key (get-key))
    (cond ((or (= key 200) (= key #\w))      ; Up
           (setq chosen (if (= chosen 0) last (- chosen 1))))
          ((or (= key 208) (= key #\s))      ; Down
           (setq chosen (if (= chosen last) 0 (+ chosen 1))))
          ((or (= key 13) (= key 10)) (act chosen)))))

(menu)
