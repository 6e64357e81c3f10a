-- Demo rows for the distributor's database: loaded after dblucenta.sql by tools/demo.sh.
-- The published version (lc_versioni) is written by the demo script itself, equal to the build.

-- Two warehouses with different home tiles, and the head office's own warehouse 0.
INSERT INTO lc_magazzini (id, MENU1_VISIBILE, MENU2_VISIBILE, MENU3_VISIBILE, MENU4_VISIBILE, MENU5_VISIBILE,
                          MENU6_VISIBILE, MENU7_VISIBILE, MENU8_VISIBILE, MENU9_VISIBILE, MENU10_VISIBILE) VALUES
  (0, 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S'),
  (1, 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S'),
  (2, 'S', 'N', 'S', 'S', 'N', 'S', 'S', 'S', 'N', 'S');

INSERT INTO lc_laboratorio (id, link) VALUES
  (1, 'https://laboratorio.lucenta.example/accesso?utente=<varno_user>&password=<varno_pass>'),
  (2, 'https://laboratorio.lucenta.example/');

-- Opticians of both warehouses. Demo logins: RSS001 / rossi, BNC002 / bianchi, VRD003 / verdi.
INSERT INTO lc_ottici (codice_ottico, password, ragione_sociale, indirizzo, cap, localita, provincia, partita_iva,
                       esclusivo, pag_online, esente_iva, spesa_trasporto, spesa_contrassegno, magazzino, laboratorio,
                       VARNO_USER, VARNO_PASS) VALUES
  ('RSS001', 'rossi', 'Ottica Rossi s.n.c.', 'Via Roma 12', '20121', 'Milano', 'MI', '01234567890',
   1, 'S', 'N', 7.50, 5.99, 1, 1, 'rossi.lab', 'lab2024'),
  ('BNC002', 'bianchi', 'Ottica Bianchi', 'Corso Italia 3', '10121', 'Torino', 'TO', '09876543210',
   3, 'N', 'N', 6.00, 4.00, 2, 2, NULL, NULL),
  ('VRD003', 'verdi', 'Centro Ottico Verdi', 'Piazza Duomo 1', '50122', 'Firenze', 'FI', '11223344556',
   1, 'S', 'S', 0, 0, 1, 1, 'verdi.lab', 'v3rd1'),
  ('GLL004', 'gialli', 'Ottica Gialli & Figli', 'Via Garibaldi 40', '16121', 'Genova', 'GE', '66554433221',
   3, 'N', 'N', 8.00, 5.00, 2, 2, NULL, NULL);

-- The card-payment gateway settings: exactly one row.
INSERT INTO lc_epayment (WebAdress, PortStr, Context, TranportalID, TranportalPassword, language, ResponseUrl,
                         ErrorUrl, Currency, Udf1, Udf2, Udf3, Udf4, Udf5) VALUES
  ('pagamenti.banca.example', '443', '/IPGWeb/servlet', 'DEMO0001', 'demo-gateway', 'ITA',
   'https://www.lucenta.example/esito.asp', 'https://www.lucenta.example/errore.asp', '978', '', '', '', '', '');

-- Promotions: the pages are the demo's own, in db/pagine-demo (tools/demo.sh writes their folder in place
-- of @PAGINE_DEMO@). Group 3 (Ottica Bianchi, Ottica Gialli) sees the first two; the newest one is
-- exclusive to group 1, whose opticians see every promotion; the hidden one is never listed.
INSERT INTO lc_promozioni (id, descrizione, link, esclusivo, visibile) VALUES
  (1, 'Lenti giornaliere: ogni 3 confezioni la quarta in omaggio', 'file://@PAGINE_DEMO@/promo-lenti.html', 3, TRUE),
  (2, 'Liquidi per lenti a contatto: -20% fino al 31 marzo', 'file://@PAGINE_DEMO@/promo-liquidi.html', 3, TRUE),
  (3, 'Collezione firmata: anteprima riservata ai partner', 'file://@PAGINE_DEMO@/promo-collezione.html', 1, TRUE),
  (4, 'Promozione scaduta', 'file://@PAGINE_DEMO@/promo-liquidi.html', 1, FALSE);
