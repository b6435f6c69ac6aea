Lorvane 1.2.1 Feiertagsschema
0|Ostersonntag|0|0|0|0|1|0|1|1|0|
1|Karfreitag|0|0|0|-2|1|1|1|1|0|
2|Ostermontag|0|0|0|1|1|1|1|1|0|
3|Christi Himmelfahrt|0|0|0|39|1|1|1|1|0|
4|Pfingstsonntag|0|0|0|49|1|0|1|1|0|
5|Pfingstmontag|0|0|0|50|1|1|1|1|0|
6|Neujahr|1|1|0|0|0|1|1|1|0|
7|Tag der Arbeit|1|5|0|0|0|1|1|1|0|
8|Tag der Deutschen Einheit|3|10|0|0|0|1|1|1|0|1|1990||
9|Reformationstag|31|10|0|0|0|1|0|1|0|1|2017||
10|Buﬂ- und Bettag|23|11|0|-8|1|1|0|1|0|4||1994|
11|1. Advent|25|12|0|-29|1|0|1|1|1|
12|2. Advent|25|12|0|-22|1|0|1|1|1|
13|3. Advent|25|12|0|-15|1|0|1|1|1|
14|4. Advent|25|12|0|-8|1|0|1|1|1|
15|Nikolaus|6|12|0|0|0|0|1|1|0|
16|Heiligabend|24|12|0|0|0|0|1|1|0|
17|1. Weihnachtstag|25|12|0|0|0|1|1|1|0|
18|2. Weihnachtstag|26|12|0|0|0|1|1|1|0|
19|Silvester|31|12|0|0|0|0|1|1|0|
