// The object system: classes, objects and message sending.
#pragma once
#include "memory/node.h"

// Makes SELF, MSGCLASS, :NEW, :ISNEW and the classes OBJECT and CLASS, and
// hooks object variables into symbol lookup and message sends into the
// evaluator.
void objects_init();
