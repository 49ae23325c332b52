; lists.lsp -- a tour of lists and recursion.
;
; Shows: building and taking apart lists, recursion on the car and the cdr,
; functions passed as values (one namespace), MAPCAR, association lists and
; a sort written from scratch.
;
; Run:  morva -q lists.lsp
; The program runs, then leaves you at the prompt with its functions
; defined, to try them (Ctrl-Z or (EXIT) ends MORVA).

; The length of a list, counted by recursion on its cdr.
(defun my-length (l)
  (if (null l) 0 (+ 1 (my-length (cdr l)))))

; The number of atoms in a tree, by recursion on both car and cdr.
(defun count-atoms (tree)
  (cond ((null tree) 0)
        ((atom tree) 1)
        (t (+ (count-atoms (car tree)) (count-atoms (cdr tree))))))

; A flat list of the atoms of a tree, left to right.
(defun flatten (tree)
  (cond ((null tree) nil)
        ((atom tree) (list tree))
        (t (append (flatten (car tree)) (flatten (cdr tree))))))

; The elements of l for which the function keep gives non-NIL.
(defun keep-if (keep l)
  (cond ((null l) nil)
        ((funcall keep (car l)) (cons (car l) (keep-if keep (cdr l))))
        (t (keep-if keep (cdr l)))))

; Insertion sort: insert each element into the sorted rest.
(defun insert (x sorted)
  (if (or (null sorted) (<= x (car sorted)))
      (cons x sorted)
      (cons (car sorted) (insert x (cdr sorted)))))

(defun sort-numbers (l)
  (if (null l) nil (insert (car l) (sort-numbers (cdr l)))))

; Counting words with an association list of (word . count) pairs.
(defun count-words (words)
  (let ((counts nil) entry)
    (dolist (w words counts)
      (setq entry (assoc w counts))
      (if entry
          (rplacd entry (+ (cdr entry) 1))
          (setq counts (cons (cons w 1) counts))))))

(defun show (label value)
  (princ label) (princ ": ") (print value))

(setq tree '(a (b c) ((d) e) f))
(show "tree" tree)
(show "my-length" (my-length tree))
(show "count-atoms" (count-atoms tree))
(show "flatten" (flatten tree))
(show "reverse of flatten" (reverse (flatten tree)))
(show "squares" (mapcar (lambda (x) (* x x)) '(1 2 3 4 5)))
(show "odd ones" (keep-if 'oddp '(1 2 3 4 5 6 7)))
(show "sorted" (sort-numbers '(31 4 15 9 26 5 3)))
(show "word counts" (count-words '(the cat saw the dog and the bird)))
(show "subst b by x" (subst 'x 'b '(a b (c b))))
