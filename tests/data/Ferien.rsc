Lorvane 1.2.1 Zeitraumschema
Herbstferien|2024-10-28|2024-10-31|12648447
Weihnachtsferien|2024-12-23|2025-01-03|-1
Vereinswoche Mühlheim|2025-06-02|2025-06-08|8454143|später mehr
