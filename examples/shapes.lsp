; shapes.lsp -- a class hierarchy with inheritance and :SENDSUPER.
;
; Shows: classes made with (CLASS :NEW ivars cvars superclass), methods
; added with :ANSWER, instance creation with :NEW and :ISNEW, inherited
; methods, a subclass's :ISNEW calling its superclass's with :SENDSUPER,
; a class variable shared by all instances, and :SHOW.
;
; Run:  morva -q shapes.lsp
; The program runs, then leaves you at the prompt with its functions
; defined, to try them (Ctrl-Z or (EXIT) ends MORVA).

; SHAPE: every shape has a name; the class counts the shapes made.
(setq shape (class :new '(name) '(count)))
(shape :answer :isnew '(n)
       '((setq name n)
         (setq count (if count (+ count 1) 1))
         self))
(shape :answer :name '() '(name))
(shape :answer :area '() '(0))
(shape :answer :describe '()
       '((princ name) (princ ": area ") (princ (self :area)) (terpri) self))
(shape :answer :count '() '(count))

; RECTANGLE adds a width and a height.
(setq rectangle (class :new '(width height) nil shape))
(rectangle :answer :isnew '(n w h)
           '((self :sendsuper :isnew n)
             (setq width w height h)))
(rectangle :answer :area '() '((* width height)))

; CIRCLE adds a radius and uses a float for its area.
(setq circle-shape (class :new '(radius) nil shape))
(circle-shape :answer :isnew '(n r)
              '((self :sendsuper :isnew n)
                (setq radius r)))
(circle-shape :answer :area '() '((* 3.14159 radius radius)))

; SQUARE is made by RECTANGLE's :ISNEW with equal sides: its own :ISNEW
; takes one size. Note: it must not call :SENDSUPER :ISNEW here, because
; :SENDSUPER always starts from the superclass of the receiver's class, and
; RECTANGLE's :ISNEW would then find itself again. It sets the variables
; itself instead.
(setq square (class :new '() nil rectangle))
(square :answer :isnew '(n s)
        '((setq name n width s height s)
          (setq count (+ count 1))))

(setq shapes (list (rectangle :new "door" 1 2)
                   (circle-shape :new "coin" 1.0)
                   (square :new "tile" 3)
                   (shape :new "point")))

(dolist (s shapes) (s :describe))

; The sum of the areas: each shape answers :AREA its own way.
(princ "total area: ")
(print (apply '+ (mapcar (lambda (s) (s :area)) shapes)))

(princ "shapes made: ")
(print ((car shapes) :count))

; Classes are objects too: the class of a class is CLASS.
(print (list (eq ((car shapes) :class) rectangle)
             (eq (rectangle :class) class)))

; :SHOW lists the variables of the instance, those of its own class first.
; The first line names the object and its class by their addresses, so it
; is read into a string and left out here.
(setq out (cons nil nil))
((nth 2 shapes) :show out)
(read-line out)
(do ((line (read-line out) (read-line out))) ((null line))
  (princ line) (terpri))
