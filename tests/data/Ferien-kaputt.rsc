Lorvane 1.2.1 Zeitraumschema
Herbstferien|2024-10-28|2024-10-31|12648447
Osterferien|2025-04-22|2025-04-14|12648447
