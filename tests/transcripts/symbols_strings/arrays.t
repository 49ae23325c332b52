MAKE-ARRAY and AREF: sizes and indices are the low 16 bits of a FIXNUM.

=== new arrays hold NIL; elements are numbered from 0
(setq a (make-array 3))
(aref a 0) (aref a 2) (make-array 0) (make-array 1) (setf (aref a 2) 'z) a (aref a 2)
--- output
> #(NIL NIL NIL)
> NIL
NIL
#()
#(NIL)
Z
#(NIL NIL Z)
Z
> 
=== indices and sizes use the low 16 bits
(setq a (make-array 65538))
(setf (aref a 1) 'one)
(aref a 65537)
(aref a 65539)
--- output
> #(NIL NIL)
> ONE
> ONE
> error: array index out of bounds - 65539
1:> [ abort to previous level ]
> 
=== an index outside the array is reported with the index given
(setq a (make-array 3))
(aref a 3)
(aref a -1)
(aref a 65535)
(aref (make-array 0) 0)
--- output
> #(NIL NIL NIL)
> error: array index out of bounds - 3
1:> error: array index out of bounds - -1
2:> error: array index out of bounds - 65535
3:> error: array index out of bounds - 0
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== a negative size is refused with the size given
(make-array -1)
(make-array 32768)
--- output
> error: bad argument type - -1
1:> error: bad argument type - 32768
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== argument types and counts
(aref '(1 2) 0)
(aref (make-array 2) 'a)
(aref (make-array 2) 0 1)
(make-array 2.0)
(make-array)
(make-array nil)
--- output
> error: bad argument type - (1 2)
1:> error: bad argument type - A
2:> error: too many arguments - (AREF (MAKE-ARRAY 2) 0 1)
3:> error: bad argument type - 2
4:> error: too few arguments - (MAKE-ARRAY)
5:> error: bad argument type - NIL
6:> [ abort to previous level ]
5:> [ abort to previous level ]
4:> [ abort to previous level ]
3:> [ abort to previous level ]
2:> [ abort to previous level ]
1:> [ abort to previous level ]
> 
=== a large array, filled and read back
%nostress
(progn (setq big (make-array 32767)) nil)
(dotimes (i 32767) (setf (aref big i) i))
(aref big 0) (aref big 32766)
--- output
> NIL
> NIL
> 0
32766
> 
