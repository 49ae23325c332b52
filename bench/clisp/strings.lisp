;; strings: 200000 passes of concatenation, subseq and string comparison
;; (the same passes as the MORVA program); prints 100044.
(defun strings-bench (n)
  (do ((i 0 (1+ i))
       (nless 0)
       (nsame 0)
       (acc "")
       (c nil)
       (u nil))
      ((= i n) (+ nless nsame (length acc)))
    (setq c (string (code-char (+ 97 (rem i 26)))))
    (setq u (subseq (concatenate 'string "abc" c "xyz") 2 5))
    (if (string< u "cmx") (setq nless (1+ nless)))
    (if (string= u "cqx") (setq nsame (1+ nsame)))
    (setq acc (concatenate 'string acc c))
    (if (> (length acc) 40) (setq acc (subseq acc 20)))))

(format t "~D~%" (strings-bench 200000))
