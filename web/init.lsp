; init.lsp: loaded silently at start-up from the current directory, as on
; the PC. The page's copy holds nothing but this note.
;
; The example programs are in this directory: (load "name") runs one, or
; pick it from the page's menu. Files you upload land here too, and stay
; until the page is reloaded.
