Irgendein Kopf
Mnoths=Monate5.ysc
Wekes=
Holydays=Feiertage.hsc
Zodiacz=
Märgins=0|0|120|110|100|90
Datum0|255|65280|70|0|0|0|16711680|8421504|1|0|Verdana|2|0|1|0|0|0
MONAT=0|1|-16777208|255|160|90|1|0|0|0|1|Georgia|1|1|1|0|0
Woch=1|0|128|0|70|40|0|1|1|1|1|Arial|0|0|0|1|0
Mond=0|12345|54321|45
Wochennummer0|32768|KW %s
Tierkr=0|4210752
Extra:30|0|1|Times New Roman|0|0|0|0|1
Sicht1|0|0
