Lorvane 1.2.1 Feiertagsschema
0|Ostersonntag|0|0|0|0|1|0|1|1|0|
1|Karfreitag|0|0|0|-2|1|1|1|1|0|
2|Ostermontag|0|0|0|1|1|1|1|1|0|
3|Christi Himmelfahrt|0|0|0|39|1|1|1|1|0|
4|Pfingstsonntag|0|0|0|49|1|0|1|1|0|
5|Pfingstmontag|0|0|0|50|1|1|1|1|0|
6|Fronleichnam|0|0|0|60|1|1|1|0|0|
7|Neujahr|1|1|0|0|0|1|1|1|0|
8|Heilige Drei Könige|6|1|0|0|0|1|1|1|0|
9|Tag der Arbeit|1|5|0|0|0|1|1|1|0|
10|Tag der Deutschen Einheit|3|10|0|0|0|1|1|1|0|1|1990||
11|Reformationstag|31|10|0|0|0|1|0|1|0|1|2017|2017|
12|Allerheiligen|1|11|0|0|0|1|1|0|0|
13|Buß- und Bettag|23|11|0|-8|1|1|0|1|0|4||1994|
14|1. Advent|25|12|0|-29|1|0|1|1|1|
15|2. Advent|25|12|0|-22|1|0|1|1|1|
16|3. Advent|25|12|0|-15|1|0|1|1|1|
17|4. Advent|25|12|0|-8|1|0|1|1|1|
18|Nikolaus|6|12|0|0|0|0|1|1|0|
19|Heiligabend|24|12|0|0|0|0|1|1|0|
20|1. Weihnachtstag|25|12|0|0|0|1|1|1|0|
21|2. Weihnachtstag|26|12|0|0|0|1|1|1|0|
22|Silvester|31|12|0|0|0|0|1|1|0|
