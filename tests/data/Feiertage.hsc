Lorvane 1.2.1 Feiertagsschema
0|Ostersonntag|0|0|0|0|1|1|1|1|0|
1|Karfreitag|0|0|0|-2|1|1|1|1|0|
2|Mariä Himmelfahrt|15|8|0|0|0|1|1|0|0|
3|1. Advent|25|12|0|-29|1|0|1|1|1|
