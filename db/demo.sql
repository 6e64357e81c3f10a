-- Demo rows for the distributor's database: loaded after dblucenta.sql by tools/demo.sh.
-- The published version (lc_versioni) is written by the demo script itself, equal to the build and
-- signed with the demo's own key.

-- Two warehouses with different home tiles, and the head office's own warehouse 0.
INSERT INTO lc_magazzini (id, MENU1_VISIBILE, MENU2_VISIBILE, MENU3_VISIBILE, MENU4_VISIBILE, MENU5_VISIBILE,
                          MENU6_VISIBILE, MENU7_VISIBILE, MENU8_VISIBILE, MENU9_VISIBILE, MENU10_VISIBILE) VALUES
  (0, 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S'),
  (1, 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S'),
  (2, 'S', 'N', 'S', 'S', 'N', 'S', 'S', 'S', 'N', 'S');

INSERT INTO lc_laboratorio (id, link) VALUES
  (1, 'https://laboratorio.lucenta.example/accesso?utente=<varno_user>&password=<varno_pass>'),
  (2, 'https://laboratorio.lucenta.example/');

-- Opticians of both warehouses. Demo logins: RSS001 / rossi, BNC002 / bianchi, VRD003 / verdi (and each
-- code below with its password).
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
   3, 'N', 'N', 8.00, 5.00, 2, 2, NULL, NULL),
  ('AZZ006', 'azzurri', 'Ottica Azzurri', 'Via Mazzini 7', '40121', 'Bologna', 'BO', '22334455667',
   1, 'N', 'N', 7.00, 5.00, 1, 1, NULL, NULL),
  ('BRN007', 'bruni', 'Bruni Occhiali', 'Corso Vittorio Emanuele 88', '80121', 'Napoli', 'NA', '33445566778',
   3, 'S', 'N', 9.00, 6.00, 2, 2, NULL, NULL),
  ('CLD008', 'celeste', 'Centro Vista Celeste', 'Via dei Mille 15', '90139', 'Palermo', 'PA', '44556677889',
   1, 'N', 'N', 9.50, 6.50, 1, 1, 'celeste.lab', 'c3l3st3'),
  ('MRR009', 'marroni', 'Ottica Marroni di Marroni Luca', 'Via Cavour 21', '35121', 'Padova', 'PD', '55667788990',
   3, 'N', 'N', 6.50, 4.50, 2, 2, NULL, NULL),
  ('ARG010', 'argento', 'Argento Ottica & Contattologia', 'Viale Europa 102', '00144', 'Roma', 'RM', '66778899001',
   1, 'S', 'N', 7.50, 5.00, 1, 1, NULL, NULL),
  ('VIO011', 'viola', 'Ottica Viola', 'Piazza Garibaldi 3', '43121', 'Parma', 'PR', '77889900112',
   3, 'N', 'N', 8.00, 5.00, 2, 2, NULL, NULL);

-- Two opticians the head office's list shows but cannot log in as: one without a password (Null), one
-- whose customer code is blank.
INSERT INTO lc_ottici (codice_ottico, password, ragione_sociale, indirizzo, cap, localita, provincia, partita_iva,
                       esclusivo, pag_online, esente_iva, spesa_trasporto, spesa_contrassegno, magazzino, laboratorio,
                       VARNO_USER, VARNO_PASS) VALUES
  ('NRI005', NULL, 'Ottica Neri (in attivazione)', 'Via Verdi 9', '37121', 'Verona', 'VR', '88990011223',
   1, 'N', 'N', 7.00, 5.00, 1, 1, NULL, NULL),
  ('   ', 'senzacodice', 'Ottica Grigi (codice da assegnare)', 'Via Dante 2', '34121', 'Trieste', 'TS', '99001122334',
   1, 'N', 'N', 7.00, 5.00, 1, 1, NULL, NULL);

-- The card-payment gateway settings: exactly one row.
INSERT INTO lc_epayment (WebAdress, PortStr, Context, TranportalID, TranportalPassword, language, ResponseUrl,
                         ErrorUrl, Currency, Udf1, Udf2, Udf3, Udf4, Udf5) VALUES
  ('pagamenti.banca.example', '443', '/IPGWeb/servlet', 'DEMO0001', 'demo-gateway', 'ITA',
   'https://www.lucenta.example/esito.asp', 'https://www.lucenta.example/errore.asp', '978', '', '', '', '', '');

-- Price-list rules of every kind and sign, for every optician and for Ottica Rossi (RSS001) alone, so that
-- the cart shows discounts. Families are the catalogue's codes; the lines and article codes are those the
-- demo catalogue is to carry. Quantities are pieces (a carton of solutions counts its pieces).
INSERT INTO lc_prezzario (cliente, TipoSconto, Categoria, linea, Articolo, qta_min, qta_max, segno, Prezzo, Sconto) VALUES
  ('TUTTI',  'GENERE',   'LAC_FIRMATO',     NULL,          NULL,        6, 9999, '-', 0,     10),   -- 10% off from 6 boxes
  ('TUTTI',  'GENERE',   'LIQUIDI_FIRMATO', NULL,          NULL,       24, 9999, '-', 0.50,  0),    -- 0,50 off a piece from 24 pieces
  ('TUTTI',  'GENERE',   'MONTFIRM',        NULL,          NULL,        3, 9999, '-', 0,     5),    -- 5% off from 3 designer frames
  ('TUTTI',  'LINEA',    'LAC_FIRMATO',     'Giornaliere', NULL,       12, 9999, '-', 0,     15),   -- daily lenses: 15% off from 12 boxes
  ('TUTTI',  'ARTICOLO', NULL,              NULL,          'LIQ-060',   1,    2, '+', 1.00,  0),    -- the small bottle costs 1,00 more below 3
  ('RSS001', 'GENERE',   'STOCK_FIRMATO',   NULL,          NULL,        1, 9999, '-', 0,     20),   -- Rossi: 20% off discounted stock
  ('RSS001', 'LINEA',    'LAC_FIRMATO',     'Mensili',     NULL,        2, 9999, '-', 2.00,  0),    -- Rossi: monthly lenses 2,00 off from 2 boxes
  ('RSS001', 'ARTICOLO', NULL,              NULL,          'LAC-M-001', 4, 9999, '=', 18.90, 0);    -- Rossi: a fixed price from 4 boxes

-- Promotions: the pages are the demo's own, in db/pagine-demo (tools/demo.sh writes their folder in place
-- of @PAGINE_DEMO@). Group 3 (Ottica Bianchi, Ottica Gialli) sees the first two; the newest one is
-- exclusive to group 1, whose opticians see every promotion; the hidden one is never listed.
INSERT INTO lc_promozioni (id, descrizione, link, esclusivo, visibile) VALUES
  (1, 'Lenti giornaliere: ogni 3 confezioni la quarta in omaggio', 'file://@PAGINE_DEMO@/promo-lenti.html', 3, TRUE),
  (2, 'Liquidi per lenti a contatto: -20% fino al 31 marzo', 'file://@PAGINE_DEMO@/promo-liquidi.html', 3, TRUE),
  (3, 'Collezione firmata: anteprima riservata ai partner', 'file://@PAGINE_DEMO@/promo-collezione.html', 1, TRUE),
  (4, 'Promozione scaduta', 'file://@PAGINE_DEMO@/promo-liquidi.html', 1, FALSE);
