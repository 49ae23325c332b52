; hunt.lsp -- a small treasure hunt on the text screen.
;
; Shows: a game loop around GET-KEY, a level kept as a list of strings and
; copied into an array of arrays, drawing single cells with SET-CURSOR,
; and a status line updated with CLEAR-EOL.
;
; Run at a terminal:  morva -q hunt.lsp
; Move the @ with the cursor keys (or w, a, s, d); pick up every $.
; q ends the game.
; Afterwards MORVA's prompt comes back ((EXIT) ends MORVA).

(setq level '("####################"
              "#@   $    #       $#"
              "#  ####   #  ###   #"
              "#     $      #     #"
              "#  #######   #  $  #"
              "#        #      ####"
              "# $      #         #"
              "####################"))
(setq top 4 left 30)                      ; where the board is drawn

; The board as an array of rows, each an array of character codes, so that
; cells can be changed. Finds the player and counts the treasures.
(defun make-board ()
  (setq rows (length level) cols (length (car level)) treasures 0)
  (setq board (make-array rows))
  (dotimes (r rows)
    (setf (aref board r) (make-array cols))
    (dotimes (c cols)
      (let ((ch (char (nth r level) c)))
        (setf (aref (aref board r) c) ch)
        (if (= ch #\$) (setq treasures (+ treasures 1)))
        (if (= ch #\@) (setq prow r pcol c))))))

(defun cell (r c) (aref (aref board r) c))

(defun put-cell (r c ch)
  (setf (aref (aref board r) c) ch)
  (set-cursor (+ top r) (+ left c))
  (write-char ch))

(defun draw-board ()
  (dotimes (r rows)
    (set-cursor (+ top r) left)
    (dotimes (c cols) (write-char (cell r c)))))

(defun status ()
  (set-cursor (+ top rows 1) left)
  (clear-eol)
  (princ "Treasures left: ") (princ treasures)
  (princ "   Moves: ") (princ moves))

; Moves the player by (dr, dc) unless a wall is in the way.
(defun step (dr dc)
  (let* ((r (+ prow dr)) (c (+ pcol dc)) (ch (cell r c)))
    (if (/= ch #\#)
        (progn
          (if (= ch #\$) (setq treasures (- treasures 1)))
          (put-cell prow pcol 32)          ; a space
          (put-cell r c #\@)
          (setq prow r pcol c moves (+ moves 1))))))

(defun hunt ()
  (make-board)
  (setq moves 0)
  (clear)
  (set-cursor 1 left)
  (princ "Treasure hunt: find every $")
  (draw-board)
  (do ((key 0)) ((or (= treasures 0) (= key #\q)))
    (status)
    (setq key (get-key))
    (cond ((or (= key 200) (= key #\w)) (step -1 0))
          ((or (= key 208) (= key #\s)) (step 1 0))
          ((or (= key 203) (= key #\a)) (step 0 -1))
          ((or (= key 205) (= key #\d)) (step 0 1))))
  (status)
  (set-cursor (+ top rows 3) left)
  (if (= treasures 0)
      (progn (princ "You found them all in ") (princ moves) (princ " moves!"))
      (princ "Come back soon."))
  (terpri))

(hunt)
