; fractal.lsp -- the Sierpinski triangle by recursion, in mode 4.
;
; Shows: a recursive drawing function, integer arithmetic for screen
; coordinates, and colours changing with the depth of the recursion.
;
; Run:  morva --screenshot fractal.png fractal.lsp < /dev/null

(mode 4)
(colors 1 0 0)                             ; palette 0: green, red, yellow

(defun triangle (x1 y1 x2 y2 x3 y3)
  (line x1 y1 x2 y2)
  (line x2 y2 x3 y3)
  (line x3 y3 x1 y1))

; Draws the triangle, then the three half-size triangles at its corners.
(defun sierpinski (x1 y1 x2 y2 x3 y3 depth)
  (colors (+ 1 (rem depth 3)) 0 0)
  (triangle x1 y1 x2 y2 x3 y3)
  (if (> depth 0)
      (let ((ax (/ (+ x1 x2) 2)) (ay (/ (+ y1 y2) 2))
            (bx (/ (+ x2 x3) 2)) (by (/ (+ y2 y3) 2))
            (cx (/ (+ x3 x1) 2)) (cy (/ (+ y3 y1) 2)))
        (sierpinski x1 y1 ax ay cx cy (- depth 1))
        (sierpinski ax ay x2 y2 bx by (- depth 1))
        (sierpinski cx cy bx by x3 y3 (- depth 1)))))

(sierpinski 10 5 310 5 160 195 5)
