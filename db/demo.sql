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

-- The two logins the client itself names: MAST, the credentials a maintenance station (master.txt) fills
-- in (CredenzialiMaster of the demo's settings), and KAVO, the trial optician the configuration screen
-- offers ("inserire codice ottico: KAVO e password: KAVO"). Both are opticians of warehouse 1 as a login
-- reads them: every value the login needs is there.
INSERT INTO lc_ottici (codice_ottico, password, ragione_sociale, indirizzo, cap, localita, provincia, partita_iva,
                       esclusivo, pag_online, esente_iva, spesa_trasporto, spesa_contrassegno, magazzino, laboratorio,
                       VARNO_USER, VARNO_PASS) VALUES
  ('MAST', 'MAST', 'Lucenta - postazione di manutenzione', 'Via Lucenta 1', '20121', 'Milano', 'MI', '00000000000',
   1, 'N', 'N', 0, 0, 1, 1, NULL, NULL),
  ('KAVO', 'KAVO', 'Ottica Dimostrativa', 'Via della Prova 1', '20121', 'Milano', 'MI', '12345678901',
   1, 'S', 'N', 7.50, 5.99, 1, 1, NULL, NULL);

-- Two opticians the head office's list shows but cannot log in as: one without a password (Null), one
-- whose customer code is blank.
INSERT INTO lc_ottici (codice_ottico, password, ragione_sociale, indirizzo, cap, localita, provincia, partita_iva,
                       esclusivo, pag_online, esente_iva, spesa_trasporto, spesa_contrassegno, magazzino, laboratorio,
                       VARNO_USER, VARNO_PASS) VALUES
  ('NRI005', NULL, 'Ottica Neri (in attivazione)', 'Via Verdi 9', '37121', 'Verona', 'VR', '88990011223',
   1, 'N', 'N', 7.00, 5.00, 1, 1, NULL, NULL),
  ('   ', 'senzacodice', 'Ottica Grigi (codice da assegnare)', 'Via Dante 2', '34121', 'Trieste', 'TS', '99001122334',
   1, 'N', 'N', 7.00, 5.00, 1, 1, NULL, NULL);

-- The card-payment gateway settings: exactly one row, for the demo's own gateway (tools/demo.sh writes its
-- address and port in place of @GATEWAY_HOST@ and @GATEWAY_PORTA@).
INSERT INTO lc_epayment (WebAdress, PortStr, Context, TranportalID, TranportalPassword, language, ResponseUrl,
                         ErrorUrl, Currency, Udf1, Udf2, Udf3, Udf4, Udf5) VALUES
  ('@GATEWAY_HOST@', '@GATEWAY_PORTA@', '/IPGWeb/servlet/PaymentInit', 'DEMO0001', 'demo-gateway', 'ITA',
   'https://www.lucenta.example/esito.asp', 'https://www.lucenta.example/errore.asp', '978', '', '', '', '', '');

-- The lens catalogue: branded contact lenses (spherical, toric, multifocal; one sold out, one without a
-- power list), branded solutions (one sold by the carton only, one without a carton), ophthalmic lenses;
-- over the exclusivity groups 1 (every optician of group 1 sees all) and 3, in stock in several warehouses.
INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, LINEA, MATERIALE, INDICE, TRATTAMENTO, FORNITORE, SFERO, CILINDRO, CONF, CONF_12PZ, CONF_36PZ, PEZZI_CARTONE, CONF_CARTONE, ASSE, addizione, DIAMETRO, RBASE, tipo_lac, IVA, ESCLUSIVO, ORDINAMENTO, libero5, note_tecniche, DISPONIBILITA, PUBB, Esaurito, Maga1, Maga2, Maga3, Maga4, Maga5, DATA_INSERIMENTO) VALUES
  ('LAC_FIRMATO', 'LC-AQ30', 'AQUAVISTA DAILY 30 PZ', 'Giornaliere', NULL, NULL, NULL, 'AQUAVISTA', '-8,00|-7,75|-7,50|-7,25|-7,00|-6,75|-6,50|-6,25|-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00|-1,75|-1,50|-1,25|-1,00|-0,75|-0,50|-0,25|0,00|0,25|0,50|0,75|1,00|1,25|1,50|1,75|2,00|2,25|2,50|2,75|3,00|3,25|3,50|3,75|4,00|4,25|4,50|4,75|5,00|5,25|5,50|5,75|6,00', NULL, 18.9, 17.5, 16.2, NULL, NULL, NULL, NULL, '14,20', '8,50|8,90', 'S', 22, 1, 1, 'aq30.jpg', NULL, 'S', 32.0, 'N', 'S', 'S', 'N', 'N', 'N', NOW()),
  ('LAC_FIRMATO', 'LC-AQ90', 'AQUAVISTA DAILY 90 PZ', 'Giornaliere', NULL, NULL, NULL, 'AQUAVISTA', '-8,00|-7,75|-7,50|-7,25|-7,00|-6,75|-6,50|-6,25|-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00|-1,75|-1,50|-1,25|-1,00|-0,75|-0,50|-0,25|0,00|0,25|0,50|0,75|1,00|1,25|1,50|1,75|2,00|2,25|2,50|2,75|3,00|3,25|3,50|3,75|4,00|4,25|4,50|4,75|5,00|5,25|5,50|5,75|6,00', NULL, 46.5, 44.9, 42.0, NULL, NULL, NULL, NULL, '14,20', '8,50|8,90', 'S', 22, 1, 1, 'aq90.jpg', NULL, 'S', 79.0, 'N', 'N', 'S', 'N', 'N', 'N', NOW()),
  ('LAC_FIRMATO', 'LC-AQ30G3', 'AQUAVISTA DAILY 30 PZ', 'Giornaliere', NULL, NULL, NULL, 'AQUAVISTA', '-8,00|-7,75|-7,50|-7,25|-7,00|-6,75|-6,50|-6,25|-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00|-1,75|-1,50|-1,25|-1,00|-0,75|-0,50|-0,25|0,00|0,25|0,50|0,75|1,00|1,25|1,50|1,75|2,00|2,25|2,50|2,75|3,00|3,25|3,50|3,75|4,00|4,25|4,50|4,75|5,00|5,25|5,50|5,75|6,00', NULL, 19.9, 18.4, 17.1, NULL, NULL, NULL, NULL, '14,20', '8,50|8,90', 'S', 22, 3, 1, 'aq30.jpg', NULL, 'S', 32.0, 'N', 'N', 'S', 'N', 'N', 'N', NOW()),
  ('LAC_FIRMATO', 'LC-VF6', 'VISIOFLEX MENSILE 6 PZ', 'Mensili', NULL, NULL, NULL, 'VISIOFLEX', '-12,00|-11,75|-11,50|-11,25|-11,00|-10,75|-10,50|-10,25|-10,00|-9,75|-9,50|-9,25|-9,00|-8,75|-8,50|-8,25|-8,00|-7,75|-7,50|-7,25|-7,00|-6,75|-6,50|-6,25|-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00|-1,75|-1,50|-1,25|-1,00|-0,75|-0,50|-0,25|0,00|0,25|0,50|0,75|1,00|1,25|1,50|1,75|2,00|2,25|2,50|2,75|3,00|3,25|3,50|3,75|4,00|4,25|4,50|4,75|5,00|5,25|5,50|5,75|6,00|6,25|6,50|6,75|7,00|7,25|7,50|7,75|8,00', NULL, 21.4, 19.9, 18.6, NULL, NULL, NULL, NULL, '14,00|14,20', '8,60', 'S', 22, 1, 2, 'vf6.jpg', NULL, 'N', 36.0, 'N', 'N', 'N', 'S', 'N', 'N', NOW()),
  ('LAC_FIRMATO', 'LC-VF3', 'VISIOFLEX MENSILE 3 PZ', 'Mensili', NULL, NULL, NULL, 'VISIOFLEX', '-12,00|-11,75|-11,50|-11,25|-11,00|-10,75|-10,50|-10,25|-10,00|-9,75|-9,50|-9,25|-9,00|-8,75|-8,50|-8,25|-8,00|-7,75|-7,50|-7,25|-7,00|-6,75|-6,50|-6,25|-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00|-1,75|-1,50|-1,25|-1,00|-0,75|-0,50|-0,25|0,00|0,25|0,50|0,75|1,00|1,25|1,50|1,75|2,00|2,25|2,50|2,75|3,00|3,25|3,50|3,75|4,00|4,25|4,50|4,75|5,00|5,25|5,50|5,75|6,00|6,25|6,50|6,75|7,00|7,25|7,50|7,75|8,00', NULL, 11.9, 11.2, 10.5, NULL, NULL, NULL, NULL, '14,20', '8,60', 'S', 22, 1, 2, NULL, NULL, 'N', 19.5, 'S', 'N', 'N', 'N', 'N', 'N', NOW()),
  ('LAC_FIRMATO', 'LC-VFT', 'VISIOFLEX TORICA MENSILE 6 PZ', 'TORICA', NULL, NULL, NULL, 'VISIOFLEX', '-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00|-1,75|-1,50|-1,25|-1,00|-0,75|-0,50|-0,25|0,00|0,25|0,50|0,75|1,00|1,25|1,50|1,75|2,00|2,25|2,50|2,75|3,00|3,25|3,50|3,75|4,00', '-0,75|-1,25|-1,75|-2,25', 28.9, 27.5, 25.9, NULL, NULL, '10|20|30|40|50|60|70|80|90|100|110|120|130|140|150|160|170|180', NULL, '14,50', '8,70', 'T', 22, 1, 3, 'vft.jpg', NULL, 'S', 45.0, 'N', 'S', 'N', 'N', 'N', 'N', NOW()),
  ('LAC_FIRMATO', 'LC-VFTG3', 'VISIOFLEX TORICA MENSILE 6 PZ', 'TORICA', NULL, NULL, NULL, 'VISIOFLEX', '-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00|-1,75|-1,50|-1,25|-1,00|-0,75|-0,50|-0,25|0,00|0,25|0,50|0,75|1,00|1,25|1,50|1,75|2,00|2,25|2,50|2,75|3,00|3,25|3,50|3,75|4,00', '-0,75|-1,25|-1,75', 29.9, 28.4, 26.8, NULL, NULL, '10|20|30|40|50|60|70|80|90|100|110|120|130|140|150|160|170|180', NULL, '14,50', '8,70', 'T', 22, 3, 3, 'vft.jpg', NULL, 'S', 45.0, 'N', 'N', 'S', 'N', 'S', 'N', NOW()),
  ('LAC_FIRMATO', 'LC-OPM', 'OPTIMA MULTIFOCALE MENSILE 6 PZ', 'MULTIFOCALE', NULL, NULL, NULL, 'OPTIMA', '-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00|-1,75|-1,50|-1,25|-1,00|-0,75|-0,50|-0,25|0,00|0,25|0,50|0,75|1,00|1,25|1,50|1,75|2,00|2,25|2,50|2,75|3,00|3,25|3,50|3,75|4,00', NULL, 32.0, 30.5, 28.9, NULL, NULL, '90|180', 'LOW|MED|HIGH', '14,20', '8,60', 'M', 22, 1, 4, 'opm.jpg', NULL, 'S', 52.0, 'N', 'N', 'N', 'N', 'S', 'N', NOW()),
  ('LAC_FIRMATO', 'LC-OPMT', 'OPTIMA MULTIFOCALE TORICA 6 PZ', 'MULTIFOCALE', NULL, NULL, NULL, 'OPTIMA', '-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00|-1,75|-1,50|-1,25|-1,00|-0,75|-0,50|-0,25|0,00|0,25|0,50|0,75|1,00|1,25|1,50|1,75|2,00|2,25|2,50|2,75|3,00|3,25|3,50|3,75|4,00', '-0,75|-1,25', 39.5, 37.9, 35.5, NULL, NULL, '10|20|30|40|50|60|70|80|90|100|110|120|130|140|150|160|170|180', 'LOW|MED|HIGH', '14,50', '8,70', 'M', 22, 3, 4, 'opmt.jpg', NULL, 'N', 64.0, 'N', 'N', 'N', 'N', 'N', 'S', NOW()),
  ('LAC_FIRMATO', 'LC-CR1', 'CRISTALLINA 1 DAY COLOR 10 PZ', 'COLOR', NULL, NULL, NULL, 'CRISTALLINA', '-6,00|-5,75|-5,50|-5,25|-5,00|-4,75|-4,50|-4,25|-4,00|-3,75|-3,50|-3,25|-3,00|-2,75|-2,50|-2,25|-2,00|-1,75|-1,50|-1,25|-1,00|-0,75|-0,50|-0,25|0,00', NULL, 12.5, 11.8, 11.0, NULL, NULL, NULL, NULL, '14,20', '8,60', 'S', 22, 1, 5, 'cr1.jpg', NULL, 'S', 24.0, 'N', 'S', 'N', 'N', 'N', 'N', NOW()),
  ('LAC_FIRMATO', 'LC-CRP', 'CRISTALLINA CAMPIONE PROVA', 'COLOR', NULL, NULL, NULL, 'CRISTALLINA', NULL, NULL, 0.0, 0.0, 0.0, NULL, NULL, NULL, NULL, NULL, NULL, 'S', 22, 1, 6, '', NULL, 'S', 0.0, 'N', 'S', 'S', 'N', 'N', 'N', NOW()),
  ('LIQUIDI_FIRMATO', 'LQ-AV360', 'AQUAVISTA SOLUZIONE UNICA 360 ML', 'AQUAVISTA', NULL, NULL, NULL, 'AQUAVISTA', NULL, NULL, 7.9, NULL, NULL, 12, 6.9, NULL, NULL, NULL, NULL, NULL, 22, 1, 1, 'av360.jpg', NULL, 'S', 13.9, 'N', 'S', 'N', 'N', 'N', 'N', NOW()),
  ('LIQUIDI_FIRMATO', 'LQ-AV100', 'AQUAVISTA SOLUZIONE UNICA 100 ML', 'AQUAVISTA', NULL, NULL, NULL, 'AQUAVISTA', NULL, NULL, 3.9, NULL, NULL, 24, 3.4, NULL, NULL, NULL, NULL, NULL, 22, 1, 2, NULL, NULL, 'S', 6.9, 'N', 'N', 'S', 'N', 'N', 'N', NOW()),
  ('LIQUIDI_FIRMATO', 'LQ-OPPER', 'OPTIMA PEROSSIDO 360 ML', 'OPTIMA', NULL, NULL, NULL, 'OPTIMA', NULL, NULL, 0.0, NULL, NULL, 6, 9.5, NULL, NULL, NULL, NULL, NULL, 22, 1, 3, 'opper.jpg', NULL, 'N', 16.5, 'N', 'N', 'S', 'S', 'N', 'N', NOW()),
  ('LIQUIDI_FIRMATO', 'LQ-VFG', 'VISIOFLEX GOCCE UMETTANTI 10 ML', 'VISIOFLEX', NULL, NULL, NULL, 'VISIOFLEX', NULL, NULL, 4.2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 22, 1, 4, NULL, NULL, 'S', 8.5, 'N', 'S', 'N', 'N', 'N', 'N', NOW()),
  ('LIQUIDI_FIRMATO', 'LQ-CRKIT', 'CRISTALLINA KIT VIAGGIO 60 ML', 'CRISTALLINA', NULL, NULL, NULL, 'CRISTALLINA', NULL, NULL, 2.9, NULL, NULL, 48, 2.5, NULL, NULL, NULL, NULL, NULL, 22, 3, 5, NULL, NULL, 'S', 5.9, 'N', 'N', 'S', 'N', 'N', 'N', NOW()),
  ('LENTI', 'LO-150AR', 'MONOFOCALE 1.50 ANTIRIFLESSO', NULL, 'ORGANICO', '1,50', 'ANTIRIFLESSO', 'LUCENTA LAB', '-6,00|-5,50|-5,00|-4,50|-4,00|-3,50|-3,00|-2,50|-2,00|-1,50|-1,00|-0,50|0,00|0,50|1,00|1,50|2,00|2,50|3,00|3,50|4,00|4,50|5,00|5,50|6,00', '0,00|-0,50|-1,00|-1,50|-2,00', 14.5, 13.2, 12.0, NULL, NULL, NULL, NULL, '65|70', NULL, NULL, 4, 1, 1, NULL, NULL, 'S', NULL, 'N', 'S', 'S', 'N', 'N', 'N', NOW()),
  ('LENTI', 'LO-160SAR', 'MONOFOCALE 1.60 SUPER ANTIRIFLESSO', NULL, 'ORGANICO', '1,60', 'SUPER ANTIRIFLESSO', 'LUCENTA LAB', '-6,00|-5,50|-5,00|-4,50|-4,00|-3,50|-3,00|-2,50|-2,00|-1,50|-1,00|-0,50|0,00|0,50|1,00|1,50|2,00|2,50|3,00|3,50|4,00|4,50|5,00|5,50|6,00', '0,00|-0,50|-1,00|-1,50|-2,00', 24.9, 22.9, 21.0, NULL, NULL, NULL, NULL, '65|70|75', NULL, NULL, 4, 1, 2, NULL, NULL, 'S', NULL, 'N', 'N', 'S', 'N', 'N', 'N', NOW()),
  ('LENTI', 'LO-167BL', 'MONOFOCALE 1.67 FILTRO LUCE BLU', NULL, 'ORGANICO', '1,67', 'FILTRO LUCE BLU', 'LUCENTA LAB', '-10,00|-9,50|-9,00|-8,50|-8,00|-7,50|-7,00|-6,50|-6,00|-5,50|-5,00|-4,50|-4,00|-3,50|-3,00|-2,50|-2,00|-1,50|-1,00|-0,50|0,00|0,50|1,00|1,50|2,00|2,50|3,00|3,50|4,00|4,50|5,00|5,50|6,00', '0,00|-0,50|-1,00|-1,50|-2,00', 39.0, 36.5, 34.0, NULL, NULL, NULL, NULL, '65|70', NULL, NULL, 4, 1, 3, NULL, NULL, 'N', NULL, 'N', 'N', 'N', 'S', 'N', 'N', NOW()),
  ('LENTI', 'LO-159PC', 'POLICARBONATO 1.59 INDURITO', NULL, 'POLICARBONATO', '1,59', 'INDURITO', 'LUCENTA LAB', '-6,00|-5,50|-5,00|-4,50|-4,00|-3,50|-3,00|-2,50|-2,00|-1,50|-1,00|-0,50|0,00|0,50|1,00|1,50|2,00|2,50|3,00|3,50|4,00|4,50|5,00|5,50|6,00', '0,00|-0,50|-1,00|-1,50|-2,00', 19.5, 18.0, 16.9, NULL, NULL, NULL, NULL, '70', NULL, NULL, 4, 1, 4, NULL, NULL, 'S', NULL, 'N', 'S', 'N', 'N', 'N', 'N', NOW()),
  ('LENTI', 'LO-152MIN', 'MINERALE 1.52 BIANCO', NULL, 'MINERALE', '1,52', 'NESSUNO', 'VETRERIA OTTICA', '-6,00|-5,50|-5,00|-4,50|-4,00|-3,50|-3,00|-2,50|-2,00|-1,50|-1,00|-0,50|0,00|0,50|1,00|1,50|2,00|2,50|3,00|3,50|4,00|4,50|5,00|5,50|6,00', '0,00|-0,50|-1,00', 9.9, 9.0, 8.2, NULL, NULL, NULL, NULL, '65', NULL, NULL, 4, 1, 5, NULL, NULL, 'N', NULL, 'N', 'N', 'N', 'N', 'N', 'N', NOW()),
  ('LENTI', 'LO-150FOT', 'FOTOCROMATICA GRIGIA 1.50', NULL, 'ORGANICO', '1,50', 'FOTOCROMATICO', 'LUCENTA LAB', '-6,00|-5,50|-5,00|-4,50|-4,00|-3,50|-3,00|-2,50|-2,00|-1,50|-1,00|-0,50|0,00|0,50|1,00|1,50|2,00|2,50|3,00|3,50|4,00|4,50|5,00|5,50|6,00', '0,00|-0,50|-1,00|-1,50|-2,00', 44.0, 41.5, 39.0, NULL, NULL, NULL, NULL, '70', NULL, NULL, 4, 3, 6, NULL, NULL, 'S', NULL, 'N', 'N', 'S', 'N', 'N', 'N', NOW()),
  ('LENTI', 'LO-150AR3', 'MONOFOCALE 1.50 ANTIRIFLESSO', NULL, 'ORGANICO', '1,50', 'ANTIRIFLESSO', 'LUCENTA LAB', '-6,00|-5,50|-5,00|-4,50|-4,00|-3,50|-3,00|-2,50|-2,00|-1,50|-1,00|-0,50|0,00|0,50|1,00|1,50|2,00|2,50|3,00|3,50|4,00|4,50|5,00|5,50|6,00', '0,00|-0,50|-1,00|-1,50|-2,00', 15.5, 14.2, 13.0, NULL, NULL, NULL, NULL, '65|70', NULL, NULL, 4, 3, 1, NULL, NULL, 'S', NULL, 'N', 'N', 'S', 'N', 'N', 'N', NOW());

-- The variants of a coloured lens.
INSERT INTO lc_articoli_varianti (codice, variante) VALUES
  ('LC-CR1', 'AZZURRO'), ('LC-CR1', 'VERDE'), ('LC-CR1', 'NOCCIOLA'), ('LC-CR1', NULL), ('LC-CR1', 'GRIGIO');

-- Price-list rules of every kind and sign, for every optician and for Ottica Rossi (RSS001) alone, so that
-- the cart shows discounts. Families are the catalogue's codes; the lines and article codes are those the
-- demo catalogue carries. Quantities are pieces (a carton of solutions counts its pieces).
INSERT INTO lc_prezzario (cliente, TipoSconto, Categoria, linea, Articolo, qta_min, qta_max, segno, Prezzo, Sconto) VALUES
  ('TUTTI',  'GENERE',   'LAC_FIRMATO',     NULL,          NULL,        6, 9999, '-', 0,     10),   -- 10% off from 6 boxes
  ('TUTTI',  'GENERE',   'LIQUIDI_FIRMATO', NULL,          NULL,       24, 9999, '-', 0.50,  0),    -- 0,50 off a piece from 24 pieces
  ('TUTTI',  'GENERE',   'MONTFIRM',        NULL,          NULL,        3, 9999, '-', 0,     5),    -- 5% off from 3 designer frames
  ('TUTTI',  'LINEA',    'LAC_FIRMATO',     'Giornaliere', NULL,       12, 9999, '-', 0,     15),   -- daily lenses: 15% off from 12 boxes
  ('TUTTI',  'ARTICOLO', NULL,              NULL,          'LQ-AV100',   1,    2, '+', 1.00,  0),    -- the small bottle costs 1,00 more below 3
  ('RSS001', 'GENERE',   'STOCK_FIRMATO',   NULL,          NULL,        1, 9999, '-', 0,     20),   -- Rossi: 20% off discounted stock
  ('RSS001', 'LINEA',    'LAC_FIRMATO',     'Mensili',     NULL,        2, 9999, '-', 2.00,  0),    -- Rossi: monthly lenses 2,00 off from 2 boxes
  ('RSS001', 'ARTICOLO', NULL,              NULL,          'LC-VF6', 4, 9999, '=', 18.90, 0);    -- Rossi: a fixed price from 4 boxes

-- Promotions: the pages are the demo's own, in db/pagine-demo (tools/demo.sh writes their folder in place
-- of @PAGINE_DEMO@). Group 3 (Ottica Bianchi, Ottica Gialli) sees the first two; the newest one is
-- exclusive to group 1, whose opticians see every promotion; the hidden one is never listed.
INSERT INTO lc_promozioni (id, descrizione, link, esclusivo, visibile) VALUES
  (1, 'Lenti giornaliere: ogni 3 confezioni la quarta in omaggio', 'file://@PAGINE_DEMO@/promo-lenti.html', 3, TRUE),
  (2, 'Liquidi per lenti a contatto: -20% fino al 31 marzo', 'file://@PAGINE_DEMO@/promo-liquidi.html', 3, TRUE),
  (3, 'Collezione firmata: anteprima riservata ai partner', 'file://@PAGINE_DEMO@/promo-collezione.html', 1, TRUE),
  (4, 'Promozione scaduta', 'file://@PAGINE_DEMO@/promo-liquidi.html', 1, FALSE);

-- The showroom catalogue: private-label frames and pre-mounted reading glasses (one code beginning with AD,
-- stepped by 0,25), second-chance frames of the line STOCK, accessories with variants (a Null one among
-- them) and instruments with technical notes; over the exclusivity groups 1 and 3, in stock in the
-- warehouses 1 and 2 or nowhere; two articles out of the collection with replacement parts still orderable,
-- two sold out altogether; most with a photo drawn by tools/foto_catalogo, one whose photo name has no
-- stored picture, some without a photo name.
INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, LINEA, CALIBRO, COLORE, MATERIALE, TIPOLENTE, PORTATORE, FORNITORE, CONF, LISTINO, PUBB, IVA, ESCLUSIVO, ORDINAMENTO, libero5, note_tecniche, DISPONIBILITA, Esaurito, Maga1, Maga2, Maga3, DATA_INSERIMENTO) VALUES
  ('MONTATURE', 'PL-1001-NE', 'TONDO 1001', 'LUCENTA CLASSIC', '50', 'NERO', 'ACETATO', 'VISTA', 'UNISEX', 'LUCENTA', 32.50, NULL, 89.00, 22, 1, 1, 'pl1001ne.jpg', NULL, 'S', 'N', 'S', 'S', 'N', NOW()),
  ('MONTATURE', 'PL-1001-AV', 'TONDO 1001', 'LUCENTA CLASSIC', '50', 'AVANA', 'ACETATO', 'VISTA', 'UNISEX', 'LUCENTA', 32.50, NULL, 89.00, 22, 1, 1, 'pl1001av.jpg', NULL, 'S', 'N', 'N', 'S', 'N', NOW()),
  ('MONTATURE', 'PL-1002-BL', 'GOCCIA 1002', 'LUCENTA CLASSIC', '52', 'BLU', 'ACETATO', 'VISTA', 'DONNA', 'LUCENTA', 35.00, NULL, 95.00, 22, 1, 2, NULL, NULL, 'S', 'N', 'S', 'N', 'N', NOW()),
  ('MONTATURE', 'PL-1003-OR', 'DOLCE VITA D''ORO 1003', 'LUCENTA CLASSIC', '53', 'ORO', 'METALLO', 'VISTA', 'DONNA', 'LUCENTA', 41.90, NULL, 119.00, 22, 1, 3, 'pl1003or.jpg', NULL, 'S', 'S', 'N', 'S', 'N', NOW()),
  ('MONTATURE', 'PL-1004-AR', 'OVALE 1004', 'LUCENTA CLASSIC', '51', 'ARGENTO', 'TITANIO', 'VISTA', 'UOMO', 'LUCENTA', 48.00, NULL, 135.00, 22, 1, 4, 'pl1004ar.jpg', NULL, 'N', 'S', 'N', 'N', 'N', NOW()),
  ('MONTATURE', 'PL-1005', 'RETTANGOLO 1005', 'LUCENTA CLASSIC', '54', NULL, 'ACETATO', 'VISTA', 'UOMO', 'LUCENTA', 29.90, NULL, 79.00, 22, 1, 5, '', NULL, 'S', 'N', 'N', 'N', 'N', NOW()),
  ('MONTATURE', 'PL-2001-GR', 'SPORT RUNNER 2001', 'LUCENTA SPORT', '58', 'GRIGIO', 'TR90', 'SOLE', 'UOMO', 'LUCENTA', 38.00, NULL, 99.00, 22, 3, 1, 'pl2001gr.jpg', NULL, 'S', 'N', 'S', 'S', 'N', NOW()),
  ('MONTATURE', 'PL-2002-RO', 'SPORT BIKE 2002', 'LUCENTA SPORT', '56', 'ROSSO', 'TR90', 'SOLE', 'UNISEX', 'LUCENTA', 36.50, NULL, 95.00, 22, 3, 2, 'pl2002ro.jpg', NULL, 'S', 'N', 'N', 'S', 'N', NOW()),
  ('MONTATURE', 'PL-3001-AZ', 'KIDS 3001', 'LUCENTA KIDS', '44', 'AZZURRO', 'SILICONE', 'VISTA', 'BAMBINO', 'LUCENTA', 24.00, NULL, 65.00, 22, 1, 1, 'pl3001az.jpg', NULL, 'S', 'N', 'S', 'N', 'S', NOW()),
  ('PREMONTATI', 'PM-READ-NE', 'LETTURA CLASSICA', 'LUCENTA READ', '50', 'NERO', 'PLASTICA', 'LETTURA', 'UNISEX', 'LUCENTA', 7.90, NULL, 19.90, 22, 1, 1, 'pmreadne.jpg', NULL, 'S', 'N', 'S', 'S', 'N', NOW()),
  ('PREMONTATI', 'PM-READ-TA', 'LETTURA CLASSICA', 'LUCENTA READ', '50', 'TARTARUGA', 'PLASTICA', 'LETTURA', 'UNISEX', 'LUCENTA', 7.90, NULL, 19.90, 22, 3, 1, 'pmreadta.jpg', NULL, 'S', 'N', 'N', 'S', 'N', NOW()),
  ('PREMONTATI', 'AD-FOLD-BL', 'LETTURA PIEGHEVOLE', 'LUCENTA READ', '48', 'BLU', 'METALLO', 'LETTURA', 'UNISEX', 'LUCENTA', 11.50, NULL, 29.00, 22, 1, 2, 'adfoldbl.jpg', NULL, 'S', 'N', 'N', 'N', 'S', NOW()),
  ('MONTATURE', 'ST-5501-NE', 'MILANO 5501', 'STOCK', '52', 'NERO', 'ACETATO', 'VISTA', 'UOMO', 'OCCASIONI', 25.00, 119.00, 69.00, 22, 1, 1, 'st5501ne.jpg', NULL, 'S', 'N', 'S', 'N', 'N', NOW()),
  ('MONTATURE', 'ST-320-HA', 'RIVIERA 320', 'STOCK', '55', 'HAVANA', 'ACETATO', 'SOLE', 'DONNA', 'OCCASIONI', 29.00, 149.00, 79.00, 22, 3, 1, 'st320ha.jpg', NULL, 'S', 'N', 'N', 'S', 'N', NOW()),
  ('MONTATURE', 'ST-88-OR', 'CAPRI 88', 'STOCK', '50', 'ORO ROSA', 'METALLO', 'VISTA', 'DONNA', 'OCCASIONI', 22.00, 129.00, 59.00, 22, 1, 2, 'st88or.jpg', NULL, 'S', 'S', 'S', 'N', 'N', NOW()),
  ('MONTATURE', 'ST-410-BL', 'PORTOFINO 410', 'STOCK', '57', 'BLU', 'METALLO', 'SOLE', 'UOMO', 'OCCASIONI', 27.50, 139.00, 75.00, 22, 1, 3, NULL, NULL, 'N', 'N', 'N', 'N', 'N', NOW()),
  ('ACCESSORI', 'AC-AST-RIG', 'ASTUCCIO RIGIDO', NULL, NULL, NULL, NULL, NULL, NULL, 'LUCENTA', 2.50, NULL, 8.00, 22, 1, 1, 'acastrig.jpg', NULL, 'S', 'N', 'S', 'S', 'N', NOW()),
  ('ACCESSORI', 'AC-AST-MORB', 'ASTUCCIO MORBIDO', NULL, NULL, NULL, NULL, NULL, NULL, 'LUCENTA', 1.20, NULL, 4.50, 22, 1, 2, 'acastmorb.jpg', NULL, 'N', 'S', 'N', 'N', 'N', NOW()),
  ('ACCESSORI', 'AC-PANNO', 'PANNO MICROFIBRA 15X15', NULL, NULL, 'AZZURRO', NULL, NULL, NULL, 'LUCENTA', 0.60, NULL, 2.50, 22, 1, 3, 'acpanno.jpg', NULL, 'S', 'N', 'S', 'N', 'N', NOW()),
  ('ACCESSORI', 'AC-SPRAY30', 'SPRAY DETERGENTE 30 ML', NULL, NULL, 'AZZURRO', NULL, NULL, NULL, 'LUCENTA', 1.45, NULL, 4.90, 22, 1, 4, 'acspray30.jpg', NULL, 'S', 'N', 'N', 'S', 'N', NOW()),
  ('ACCESSORI', 'AC-CORD', 'CORDINO SPORTIVO', NULL, NULL, 'VERDE', NULL, NULL, NULL, 'LUCENTA', 1.10, NULL, 3.90, 22, 3, 5, 'accord.jpg', NULL, 'S', 'N', 'N', 'S', 'N', NOW()),
  ('ACCESSORI', NULL, 'CACCIAVITE DI PRECISIONE', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3.20, NULL, 7.50, NULL, 1, 6, NULL, NULL, 'S', 'N', 'N', 'N', 'N', NOW()),
  ('STRUMENTAZIONE', 'SM-FRONTI', 'FRONTIFOCOMETRO MANUALE', NULL, NULL, NULL, NULL, NULL, NULL, 'STRUMENTI OTTICI', 890.00, NULL, NULL, 22, 1, 1, 'smfronti.jpg', 'Campo di misura da -25 a +25 diottrie, prisma fino a 5; oculare regolabile; alimentazione 230 V.', 'S', 'N', 'N', 'S', 'N', NOW()),
  ('STRUMENTAZIONE', 'SM-CASSETTA', 'CASSETTA LENTI DI PROVA', NULL, NULL, NULL, NULL, NULL, NULL, 'STRUMENTI OTTICI', 420.00, NULL, 690.00, 22, 1, 2, 'smcassetta.jpg', 'Lenti sferiche, cilindriche e prismatiche con anello metallico, in valigetta di legno.', 'S', 'N', 'S', 'N', 'N', NOW()),
  ('STRUMENTAZIONE', 'SM-OTTOTIPO', 'OTTOTIPO LED', NULL, NULL, NULL, NULL, NULL, NULL, 'STRUMENTI OTTICI', 310.00, NULL, 520.00, 22, 3, 3, 'smottotipo.jpg', NULL, 'S', 'N', 'N', 'S', 'N', NOW()),
  ('STRUMENTAZIONE', 'SM-PINZA', 'PINZA REGOLAZIONE NASELLI', NULL, NULL, NULL, NULL, NULL, NULL, 'STRUMENTI OTTICI', 18.00, NULL, 32.00, 22, 1, 4, NULL, 'Acciaio inox, punte rivestite.', 'S', 'N', 'S', 'S', 'N', NOW());

-- The variants of the showroom's accessories and instruments (the Null one is never offered, the ones after
-- it are).
INSERT INTO lc_articoli_varianti (codice, variante) VALUES
  ('AC-AST-RIG', 'NERO'), ('AC-AST-RIG', 'BLU'), ('AC-AST-RIG', 'ROSSO'),
  ('AC-PANNO', 'GRIGIO'), ('AC-PANNO', NULL), ('AC-PANNO', 'AZZURRO'), ('AC-PANNO', 'ROSA'),
  ('AC-CORD', 'NERO'), ('AC-CORD', 'VERDE'),
  ('SM-CASSETTA', '158 LENTI'), ('SM-CASSETTA', '266 LENTI');
