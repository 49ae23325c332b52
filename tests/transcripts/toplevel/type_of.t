TYPE-OF of every kind of value.

=== the type keywords
(type-of nil) (type-of 'a) (type-of :key) (type-of 5) (type-of 5.0) (type-of "x")
(type-of #(1 2)) (type-of '(1)) (type-of car) (type-of quote) (type-of *standard-input*)
(type-of 1 2) (type-of) (type-of 'lost)
--- output
> NIL
:SYMBOL
:SYMBOL
:FIXNUM
:FLONUM
:STRING
> :ARRAY
:CONS
:SUBR
:FSUBR
:FILE
> :FIXNUM
error: too few arguments - (TYPE-OF)
1:> [ abort to previous level ]
> 
=== system symbols and their values
t :test *breakenable* *evalhook* *applyhook* *tracenable* *tracelimit*
--- output
> T
:TEST
T
NIL
NIL
NIL
NIL
> 
=== markers are unbound
&rest
--- output
> error: unbound variable - &REST
if continued: try evaluating symbol again
1:> [ abort to previous level ]
> 
