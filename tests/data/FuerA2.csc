Lorvane 1.2.1 Kalenderschema
Months=
Weeks=
Holidays=
Zodiacs=
Margins=0|0|100|100|4500|100
Date=0|255|65280|70|0|0|0|16711680|8421504|1|0|Verdana|2|0|1|0|0|0
Month=0|1|-16777208|255|160|90|1|0|0|0|1|Georgia|1|1|1|0|0
Week=1|0|128|0|70|40|0|1|1|1|1|Arial|0|0|0|1|0
Moon=0|12345|54321|45
Weeknumbers=0|32768|KW %s
Zodiac=0|4210752
Extra=30|0|1|Times New Roman|0|0|0|0|1
View=1|0|0
