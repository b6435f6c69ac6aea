LORVANE 1.2.1 Feiertagsschema
0|Ostersonntag|0|0|0|0|1|1|1|1|0|
1|Mariä Himmelfahrt|15|8|0|0|0|1|1|0|0|
