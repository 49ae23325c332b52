; circles.lsp -- circles in the four colours of both palettes, in mode 4.
;
; Shows: MODE 4 (320 x 200 in four colours), COLORS with a colour given by
; its number or its initial letter (#\C cyan, #\M magenta, #\W white in
; palette 1; #\G green, #\R red, #\Y yellow in palette 0), the background
; colour, CIRCLE with the aspect ratio that makes circles look round on a
; PC monitor, and ASPECT-RATIO.
;
; Run:  morva --screenshot circles.png circles.lsp < /dev/null
; The picture is drawn in palette 1 on a blue background; change PALETTE
; below to 0 to see the same drawing in green, red and yellow.

(setq palette 1 background 1)              ; 1 is blue

(mode 4)

; Rings of circles around the centre, colours 1, 2, 3 in turn.
(dotimes (i 12)
  (colors (+ 1 (rem i 3)) palette background)
  (circle 160 100 (+ 10 (* 7 i))))

; Three discs of small circles in the corners, one per colour letter.
(defun disc (x y colour)
  (colors colour palette background)
  (dotimes (r 12) (circle x y r)))
(disc 25 25 #\C)
(disc 295 25 #\M)
(disc 25 175 #\W)

; With an aspect ratio of 1 / 1 the circle is round in pixels, and so looks
; taller than wide on the screen.
(aspect-ratio 1 1)
(colors 3 palette background)
(circle 295 175 15)
