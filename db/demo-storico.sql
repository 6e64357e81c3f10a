-- Demo rows of the order history, the card payments and the customer documents: loaded after demo.sql
-- by tools/demo.sh. Orders are dated back from today; the customer documents' files are drawn by
-- tools/documenti_demo into the rows whose binario is Null.

-- Ottica Rossi (RSS001): one past order in each state the distributor uses, one of them without lines
-- and one whose lines carry notes for the optician.
INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, note_cliente, data_ordine, pagato,
                             autorizza_pagamento, note) VALUES
  ('RSS001', 'EVASO', 12, 239.3000, 'CONTRASSEGNO', 1, 52.6500, 291.9500, 7.5000, 5.9900,
   'Consegna al mattino', DATE_SUB(NOW(), INTERVAL 95 DAY), 'n', 'N', 'Spedito con corriere, 2 colli');
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Contattologia', 'AQUAVISTA', 'LC-AQ30', 'AQUAVISTA DAILY 30 PZ SF: -2,50 DIA: 14,20 BC: 8,50', 6, 'PZ', 6,
   16.0650, 96.3900, 'EVASO', NULL, 1, NULL),
  (@o, 'Contattologia', 'VISIOFLEX', 'LC-VF6', 'VISIOFLEX MENSILE 6 PZ SF: -3,00 DIA: 14,20 BC: 8,60', 4, 'PZ', 4,
   18.9000, 75.6000, 'EVASO', 'cliente abituale', 1, NULL),
  (@o, 'Marchio', 'AQUAVISTA', 'LQ-AV360', 'AQUAVISTA SOLUZIONE UNICA 360 ML', 2, 'PZ', 2, 7.9000, 15.8000,
   'EVASO', NULL, 1, NULL);

INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento, note) VALUES
  ('RSS001', 'SPEDITO', 8, 186.5000, 'CONTRASSEGNO', 1, 41.0300, 227.5300, 7.5000, 5.9900,
   DATE_SUB(NOW(), INTERVAL 60 DAY), 'n', 'N', NULL);
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Contattologia', 'VISIOFLEX', 'LC-VFT', 'VISIOFLEX TORICA MENSILE 6 PZ SF: -1,75 CIL: -1,25 AX: 180', 2,
   'PZ', 2, 28.9000, 57.8000, 'SPEDITO', 'occhio destro', 1,
   'Asse 180 esaurito presso il fornitore: inviato asse 170, concordato per telefono'),
  (@o, 'Contattologia', 'OPTIMA', 'LC-OPM', 'OPTIMA MULTIFOCALE MENSILE 6 PZ SF: +1,50 ADD: MED', 2, 'PZ', 2,
   32.0000, 64.0000, 'SPEDITO', NULL, 1, 'Consegna in due tempi: la seconda scatola segue'),
  (@o, 'Marchio', 'OPTIMA', 'LQ-OPPER', 'OPTIMA PEROSSIDO 360 ML', 4, 'PZ', 4, 9.5000, 38.0000, 'SPEDITO',
   NULL, 1, NULL);

INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento, note) VALUES
  ('RSS001', 'ANNULLATO', 0, 0.0000, '', 1, 0.0000, 0.0000, 0.0000, 0.0000, DATE_SUB(NOW(), INTERVAL 45 DAY),
   'n', 'N', 'Annullato su richiesta del cliente: nessuna riga');

INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento, note) VALUES
  ('RSS001', 'IN LAVORAZIONE', 3, 52.8000, 'CONTRASSEGNO', 1, 11.6200, 64.4200, 7.5000, 5.9900,
   DATE_SUB(NOW(), INTERVAL 12 DAY), 'n', 'N', NULL);
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Contattologia', 'LUCENTA LAB', 'LO-150AR', 'MONOFOCALE 1.50 ANTIRIFLESSO SF: -2,00 CIL: -0,50', 2, 'PZ', 2,
   14.5000, 29.0000, 'IN LAVORAZIONE', NULL, 1, NULL),
  (@o, 'Marchio', 'VISIOFLEX', 'LQ-VFG', 'VISIOFLEX GOCCE UMETTANTI 10 ML', 1, 'PZ', 1, 4.2000, 4.2000,
   'IN LAVORAZIONE', NULL, 1, NULL);

INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento, note) VALUES
  ('RSS001', 'DA EVADERE', 6, 126.9000, 'CONTRASSEGNO', 1, 27.9200, 154.8200, 7.5000, 5.9900,
   DATE_SUB(NOW(), INTERVAL 2 DAY), 'n', 'N', NULL);
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Contattologia', 'AQUAVISTA', 'LC-AQ90', 'AQUAVISTA DAILY 90 PZ SF: -1,25 DIA: 14,20 BC: 8,90', 2, 'PZ', 2,
   46.5000, 93.0000, 'DA EVADERE', NULL, 1, NULL),
  (@o, 'Marchio', 'CRISTALLINA', 'LQ-CRKIT', 'CRISTALLINA KIT VIAGGIO 60 ML', 4, 'PZ', 4, 2.9000, 11.6000,
   'DA EVADERE', NULL, 1, NULL);

-- An order the head office entered for Ottica Rossi.
INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento, note) VALUES
  ('RSS001', 'DA ORDINARE', 1, 32.0000, 'CONTRASSEGNO', 1, 7.0400, 39.0400, 0.0000, 0.0000,
   DATE_SUB(NOW(), INTERVAL 1 DAY), 'n', 'N', 'Inserito dalla sede');
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Contattologia', 'OPTIMA', 'LC-OPM', 'OPTIMA MULTIFOCALE MENSILE 6 PZ SF: +2,00 ADD: LOW', 1, 'PZ', 1,
   32.0000, 32.0000, 'DA ORDINARE', NULL, 1, NULL);

-- Card orders of Ottica Rossi: one paid (the history shows it, the card list does not), one waiting for the
-- distributor's consent with a note on changes, two authorised and not paid yet.
INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento, note,
                             note_variazione) VALUES
  ('RSS001', 'EVASO', 4, 85.6000, 'CARTA DI CREDITO', 1, 18.8300, 104.4300, 7.5000, 0.0000,
   DATE_SUB(NOW(), INTERVAL 30 DAY), 'S', 'S', 'Pagato con carta', NULL);
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Contattologia', 'CRISTALLINA', 'LC-CR1', 'CRISTALLINA 1 DAY COLOR 10 PZ SF: -1,00 AZZURRO', 4, 'PZ', 4,
   12.5000, 50.0000, 'EVASO', NULL, 1, NULL);

INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento, note,
                             note_variazione) VALUES
  ('RSS001', 'DA EVADERE', 6, 1234.5000, 'CARTA DI CREDITO', 1, 271.5900, 1506.0900, 7.5000, 0.0000,
   DATE_SUB(NOW(), INTERVAL 8 DAY), 'n', 'S', NULL,
   'Sostituito LC-VF3 (esaurito) con LC-VF6 allo stesso prezzo; totale invariato.');
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Contattologia', 'OPTIMA', 'LC-OPMT', 'OPTIMA MULTIFOCALE TORICA 6 PZ SF: -2,00 CIL: -1,25 AX: 90', 30,
   'PZ', 30, 39.5000, 1185.0000, 'DA EVADERE', NULL, 1, NULL),
  (@o, 'Contattologia', 'VISIOFLEX', 'LC-VF6', 'VISIOFLEX MENSILE 6 PZ SF: -4,00', 2, 'PZ', 2, 21.0000, 42.0000,
   'DA EVADERE', NULL, 1, 'Inviato al posto di LC-VF3, esaurito');

INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento, note,
                             note_variazione) VALUES
  ('RSS001', 'DA EVADERE', 1, 10.0000, 'CARTA DI CREDITO', 1, 2.2000, 12.2000, 0.0000, 0.0000,
   DATE_SUB(NOW(), INTERVAL 5 DAY), 'n', 'S', NULL, NULL);
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Marchio', 'AQUAVISTA', 'LQ-AV100', 'AQUAVISTA SOLUZIONE UNICA 100 ML', 2, 'PZ', 2, 5.0000, 10.0000,
   'DA EVADERE', NULL, 1, NULL);

INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento, note,
                             note_variazione) VALUES
  ('RSS001', 'DA EVADERE', 3, 66.2000, 'CARTA DI CREDITO', 1, 14.5600, 80.7600, 7.5000, 0.0000,
   DATE_SUB(NOW(), INTERVAL 3 HOUR), 'n', 'N', NULL,
   'In attesa di conferma della disponibilità: riceverete la mail di Quorvia.');
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Contattologia', 'VISIOFLEX', 'LC-VFT', 'VISIOFLEX TORICA MENSILE 6 PZ SF: -0,75 CIL: -0,75 AX: 10', 2,
   'PZ', 2, 28.9000, 57.8000, 'DA EVADERE', NULL, 1, NULL),
  (@o, 'Marchio', 'VISIOFLEX', 'LQ-VFG', 'VISIOFLEX GOCCE UMETTANTI 10 ML', 1, 'PZ', 1, 4.2000, 4.2000,
   'DA EVADERE', NULL, 1, NULL);

-- Centro Ottico Verdi (VRD003): exactly one order (with its card payment already made) and one document.
INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento, note) VALUES
  ('VRD003', 'EVASO', 2, 57.8000, 'CARTA DI CREDITO', 1, 0.0000, 57.8000, 0.0000, 0.0000,
   DATE_SUB(NOW(), INTERVAL 20 DAY), 'S', 'S', 'Esente IVA');
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Contattologia', 'VISIOFLEX', 'LC-VFT', 'VISIOFLEX TORICA MENSILE 6 PZ SF: +1,00 CIL: -1,75 AX: 90', 2,
   'PZ', 2, 28.9000, 57.8000, 'EVASO', NULL, 1, NULL);

-- Ottica Bianchi (BNC002): an authorised card order that Ottica Rossi's screens never show.
INSERT INTO lc_ordine_testa (codice_cliente, stato, pezzi, totale, pagamento, magazzino, imposta, totale_ivato,
                             spesa_trasporto, spesa_contrassegno, data_ordine, pagato, autorizza_pagamento) VALUES
  ('BNC002', 'DA EVADERE', 2, 48.0000, 'CARTA DI CREDITO', 2, 10.5600, 58.5600, 6.0000, 0.0000,
   DATE_SUB(NOW(), INTERVAL 4 DAY), 'n', 'S');
SET @o = LAST_INSERT_ID();
INSERT INTO lc_ordine_corpo (id_ordine, Genere, fornitore, codice_articolo, descrizione, Quantita, udm, tot_pezzi,
                             unitario, Totale, stato, note_cliente, magazzino, note_per_il_cliente) VALUES
  (@o, 'Contattologia', 'AQUAVISTA', 'LC-AQ30G3', 'AQUAVISTA DAILY 30 PZ SF: -1,00', 2, 'PZ', 2, 19.9000, 39.8000,
   'DA EVADERE', NULL, 2, NULL);

-- Customer documents. Ottica Rossi: invoices, delivery notes and a statement; two of the same day (listed
-- by descending number), one stored with folder parts in its name (saved under its last part). Centro
-- Ottico Verdi: exactly one. Their files are drawn by tools/documenti_demo.
INSERT INTO lc_documenti (tipo, nome_file, codice_cliente, numero_documento, data_documento) VALUES
  ('FATTURA', 'Fattura_2024_0412.pdf', 'RSS001', 412, DATE_SUB(CURDATE(), INTERVAL 90 DAY)),
  ('DOCUMENTO DI TRASPORTO', 'DDT_2024_1180.pdf', 'RSS001', 1180, DATE_SUB(CURDATE(), INTERVAL 94 DAY)),
  ('FATTURA', 'Fattura_2024_0498.pdf', 'RSS001', 498, DATE_SUB(CURDATE(), INTERVAL 58 DAY)),
  ('DOCUMENTO DI TRASPORTO', 'DDT_2024_1391.pdf', 'RSS001', 1391, DATE_SUB(CURDATE(), INTERVAL 58 DAY)),
  ('NOTA DI CREDITO', 'archivio\\2024\\Nota_credito_0031.pdf', 'RSS001', 31, DATE_SUB(CURDATE(), INTERVAL 40 DAY)),
  ('ESTRATTO CONTO', 'Estratto_conto_trimestre.pdf', 'RSS001', 7, DATE_SUB(CURDATE(), INTERVAL 10 DAY)),
  ('FATTURA', 'Fattura_2024_0533.pdf', 'VRD003', 533, DATE_SUB(CURDATE(), INTERVAL 19 DAY)),
  ('FATTURA', 'Fattura_2024_0540.pdf', 'BNC002', 540, DATE_SUB(CURDATE(), INTERVAL 15 DAY));
