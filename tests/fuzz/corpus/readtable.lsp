(setf (aref *readtable* 37) :white-space)
(+ 1%2)
(setf (aref *readtable* 37) (cons :tmacro (lambda (s c) (read s))))
%5
