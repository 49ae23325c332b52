; curve.lsp -- a curve drawn from straight lines, in mode 6 (640 x 200).
;
; Shows: MODE 6, LINE, and the coordinates: (0, 0) is the bottom left
; corner and y grows upward. Straight lines between points on two edges of
; the screen make a curve appear where they cross (string art); a second
; family of lines draws a sine wave from short segments.
;
; Run:  morva --screenshot curve.png curve.lsp < /dev/null
; (at a terminal, run  morva curve.lsp  and type (mode 3) to go back to text)

(mode 6)

; String art in the bottom left quarter: from (0, 190 - 10i) to (15i, 0).
(dotimes (i 20)
  (line 0 (- 190 (* 10 i)) (* 15 (+ i 1)) 0))

; A sine wave across the right half, as 64 short lines.
(setq x0 320 ymid 100 amplitude 80.0)
(defun wave-y (k)                          ; k from 0 to 64: one full period
  (+ ymid (truncate (* amplitude (sin (* k (/ 6.28318 64)))))))
(dotimes (k 64)
  (line (+ x0 (* 5 k)) (wave-y k) (+ x0 (* 5 (+ k 1))) (wave-y (+ k 1))))

; The axes of the wave, and a frame around the whole screen.
(line x0 ymid 639 ymid)
(line x0 10 x0 190)
(line 0 0 639 0)
(line 0 199 639 199)
(line 0 0 0 199)
(line 639 0 639 199)
