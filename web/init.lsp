; init.lsp: loaded silently at start-up from the current directory, as on
; the PC. This page's copy only says where things are; upload your own
; init.lsp to replace it for the next start (the page keeps files only
; until it is reloaded).
;
; The example programs are in this directory: (load "name") runs one.
