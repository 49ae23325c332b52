; doctor.lsp -- a pattern-matching conversation program.
;
; Shows: pattern matching on lists with variables (?X matches one word,
; *X any number of words), association lists of bindings, reading the
; user's lines with READ-LINE and turning them into lists with READ from
; an unnamed stream, and property lists for the word swaps.
;
; Run:  morva -q doctor.lsp
; then type sentences (without punctuation) at the > prompt; BYE ends the
; conversation and leaves you at MORVA's own prompt ((EXIT) ends MORVA).
; It also runs from a pipe:  printf 'i am tired\nbye\n' | morva -q doctor.lsp

; A pattern variable is a symbol whose name starts with ? or *.
(defun var-kind (x)
  (if (and (symbolp x) x (> (length (symbol-name x)) 1))
      (let ((c (char (symbol-name x) 0)))
        (cond ((= c #\?) 'one) ((= c #\*) 'any)))))

; Matches pattern against the list of words; returns the list of bindings
; (var . value) extended, or the symbol FAIL.
(defun match (pattern words bindings)
  (cond ((eq bindings 'fail) 'fail)
        ((null pattern) (if (null words) bindings 'fail))
        ((eq (var-kind (car pattern)) 'one)
         (if words
             (match (cdr pattern) (cdr words)
                    (cons (cons (car pattern) (list (car words))) bindings))
             'fail))
        ((eq (var-kind (car pattern)) 'any) (match-any pattern words bindings nil))
        ((and words (eq (car pattern) (car words)))
         (match (cdr pattern) (cdr words) bindings))
        (t 'fail)))

; Tries the shortest run of words for a *variable first, then longer ones.
(defun match-any (pattern words bindings taken)
  (let ((result (match (cdr pattern) words
                       (cons (cons (car pattern) (reverse taken)) bindings))))
    (cond ((not (eq result 'fail)) result)
          ((null words) 'fail)
          (t (match-any pattern (cdr words) bindings (cons (car words) taken))))))

; Words that change when the sentence is turned back to the speaker.
(putprop 'i 'you 'swap)
(putprop 'me 'you 'swap)
(putprop 'my 'your 'swap)
(putprop 'am 'are 'swap)
(putprop 'you 'i 'swap)
(putprop 'your 'my 'swap)

(defun swap-words (words)
  (mapcar (lambda (w) (if (get w 'swap) (get w 'swap) w)) words))

; The rules: a pattern and an answer in which variables are filled in.
(setq rules
      '(((hello *x) (hello -- what brings you here today))
        ((i am ?x) (how long have you been ?x))
        ((i feel *x) (why do you feel *x))
        ((*x my mother *y) (tell me more about your family))
        ((*x computer *y) (do machines worry you))
        ((i want *x) (what would it mean to you if you got *x))
        ((*x because *y) (is that the real reason))
        ((*x always *y) (can you think of a specific example))
        ((*x) (please go on))))

(defun fill-in (answer bindings)
  (cond ((null answer) nil)
        ((var-kind (car answer))
         (append (swap-words (cdr (assoc (car answer) bindings)))
                 (fill-in (cdr answer) bindings)))
        (t (cons (car answer) (fill-in (cdr answer) bindings)))))

(defun respond (words)
  (do ((r rules (cdr r)) (b 'fail))
      ((not (eq b 'fail)) (fill-in (cadr (car r)) b))
    (setq b (match (car (car r)) words nil))
    (if (not (eq b 'fail)) (return (fill-in (cadr (car r)) b)))))

; The words of a line, read as symbols from an unnamed stream.
(defun line-words (line)
  (let ((s (cons nil nil)) (words nil) w)
    (princ line s)
    (do () ((null (setq w (read s 'end-of-line))) (reverse words))
      (if (eq w 'end-of-line) (return (reverse words)))
      (setq words (cons w words)))))

(defun say (words)
  (princ (string-downcase-symbol (car words)))
  (dolist (w (cdr words)) (princ " ") (princ (string-downcase-symbol w)))
  (terpri))

; Symbols print in upper case; the doctor speaks in lower case.
(defun string-downcase-symbol (w)
  (let ((name (symbol-name w)) (out "") c)
    (dotimes (i (length name) out)
      (setq c (char name i))
      (setq out (strcat out (string (if (and (>= c #\A) (<= c #\Z)) (+ c 32) c)))))))

(defun doctor ()
  (say '(hello -- i am the doctor -- tell me what is on your mind))
  (do ((line (read-line) (read-line)) words)
      ((null line) (say '(goodbye)))
    (setq words (line-words line))
    (if (member 'bye words) (return (say '(goodbye -- come again))))
    (if words (say (respond words)))))

(doctor)
