-- Demo rows of the designer-frames catalogue, loaded after demo.sql by tools/demo.sh: the frames
-- collection in the stock table T_Magazzini (four suppliers, seven lines, sunglasses and optical frames,
-- in stock in one or more of the warehouses 1 to 4 or sold out everywhere, most with a photo, one with
-- two), the supplier and line lists of the search, and the discounted designer stock in lc_articoli.
-- The photos are our own drawings: tools/foto_catalogo draws them into the rows below.
-- Ottica Rossi (RSS001) has warehouse 1, Ottica Bianchi (BNC002) warehouse 2.

INSERT INTO lc_disp_fornitori (descrizione) VALUES
  ('Lumina Eyewear'), ('Vistamoda SpA'), ('Occhialeria Veneta'), ('Solaris Italia');

INSERT INTO lc_disp_linee (DESCRIZIONE) VALUES
  ('LUMINA CLASSIC'), ('LUMINA SPORT'), ('MODA URBAN'), ('MODA DONNA'), ('VENETA ARTIGIANA'), ('SOLARIS BEACH'),
  ('SOLARIS PILOT');

-- Every sixth frame is sold out everywhere (no warehouse, Disponibile "N"); the others are in stock in
-- warehouses 1 and 2, 1, 2 and 3, 4 or 2.
INSERT INTO T_Magazzini (`Codice a Barre`, `Genere Magazzino`, Fornitore, Linea, Modello, `Numero Colore`, colore,
                         Calibro, Ponte, Asta, `Costo Listino EURO`, `Prezzo Vendita Euro`, Materiale, Utente,
                         Maga1, Maga2, Maga3, Maga4, Maga5, Maga6, Maga7, Maga8, Maga9, Maga10, Disponibile) VALUES
  ('8000345670007', 'VISTA', 'LUMINA EYEWEAR', 'LUMINA CLASSIC', 'TONDO 52', '05', 'GRIGIO', '52', '18', '140', 47.96, 115.00, 'ACETATO', 'UOMO', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670014', 'VISTA', 'LUMINA EYEWEAR', 'LUMINA CLASSIC', 'TONDO 58', '09', 'VERDE', '58', '20', '145', 53.86, 129.00, 'ACETATO', 'UOMO', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670021', 'VISTA', 'LUMINA EYEWEAR', 'LUMINA CLASSIC', 'OVALE 54', '01', 'NERO', '54', '19', '140', 87.00, 209.00, 'ACETATO', 'DONNA', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670028', 'VISTA', 'LUMINA EYEWEAR', 'LUMINA CLASSIC', 'OVALE 52', '02', 'AVANA', '52', '19', '135', 94.91, 228.00, 'ACETATO', 'DONNA', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670035', 'VISTA', 'LUMINA EYEWEAR', 'LUMINA CLASSIC', 'RETTANGOLO 50', '01', 'NERO', '50', '17', '145', 68.37, 164.00, 'METALLO', 'UOMO', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
  ('8000345670042', 'VISTA', 'LUMINA EYEWEAR', 'LUMINA CLASSIC', 'RETTANGOLO 58', '02', 'AVANA', '58', '17', '140', 68.78, 165.00, 'METALLO', 'UOMO', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670049', 'SOLE', 'LUMINA EYEWEAR', 'LUMINA SPORT', 'VENTO 60', '02', 'AVANA', '60', '16', '145', 91.57, 220.00, 'NYLON', 'UNISEX', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670056', 'SOLE', 'LUMINA EYEWEAR', 'LUMINA SPORT', 'VENTO 60', '03', 'BLU', '60', '20', '135', 76.91, 185.00, 'NYLON', 'UNISEX', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670063', 'VISTA', 'LUMINA EYEWEAR', 'LUMINA SPORT', 'CORSA 56', '05', 'GRIGIO', '56', '18', '135', 62.67, 150.00, 'TR90', 'UNISEX', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670070', 'VISTA', 'LUMINA EYEWEAR', 'LUMINA SPORT', 'CORSA 56', '09', 'VERDE', '56', '16', '145', 58.21, 140.00, 'TR90', 'UNISEX', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670077', 'VISTA', 'VISTAMODA SPA', 'MODA URBAN', 'CITY 56', '09', 'VERDE', '56', '16', '140', 51.62, 124.00, 'ACETATO', 'UNISEX', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
  ('8000345670084', 'VISTA', 'VISTAMODA SPA', 'MODA URBAN', 'CITY 56', '03', 'BLU', '56', '17', '135', 68.03, 163.00, 'ACETATO', 'UNISEX', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670091', 'SOLE', 'VISTAMODA SPA', 'MODA URBAN', 'METRO 58', '21', 'ROSSO', '58', '16', '140', 48.99, 118.00, 'ACETATO', 'UNISEX', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670098', 'SOLE', 'VISTAMODA SPA', 'MODA URBAN', 'METRO 62', '01', 'NERO', '62', '20', '145', 69.55, 167.00, 'ACETATO', 'UNISEX', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670105', 'VISTA', 'VISTAMODA SPA', 'MODA URBAN', 'LOFT 58', '03', 'BLU', '58', '18', '140', 56.18, 135.00, 'TITANIO', 'UOMO', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670112', 'VISTA', 'VISTAMODA SPA', 'MODA URBAN', 'LOFT 52', '09', 'VERDE', '52', '16', '145', 70.97, 170.00, 'TITANIO', 'UOMO', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670119', 'VISTA', 'VISTAMODA SPA', 'MODA DONNA', 'FARFALLA 49', '12', 'CRISTALLO', '49', '16', '140', 39.10, 94.00, 'ACETATO', 'DONNA', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
  ('8000345670126', 'VISTA', 'VISTAMODA SPA', 'MODA DONNA', 'FARFALLA 58', '03', 'BLU', '58', '18', '140', 74.09, 178.00, 'ACETATO', 'DONNA', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670133', 'SOLE', 'VISTAMODA SPA', 'MODA DONNA', 'DIVA 58', '07', 'ORO', '58', '16', '145', 94.25, 226.00, 'ACETATO', 'DONNA', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670140', 'SOLE', 'VISTAMODA SPA', 'MODA DONNA', 'DIVA 60', '03', 'BLU', '60', '16', '145', 70.16, 168.00, 'ACETATO', 'DONNA', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670147', 'VISTA', 'OCCHIALERIA VENETA', 'VENETA ARTIGIANA', 'LAGUNA 54', '03', 'BLU', '54', '20', '140', 48.45, 116.00, 'CORNO', 'UNISEX', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670154', 'VISTA', 'OCCHIALERIA VENETA', 'VENETA ARTIGIANA', 'LAGUNA 52', '07', 'ORO', '52', '17', '145', 44.29, 106.00, 'CORNO', 'UNISEX', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670161', 'VISTA', 'OCCHIALERIA VENETA', 'VENETA ARTIGIANA', 'MURANO 56', '07', 'ORO', '56', '18', '140', 84.21, 202.00, 'ACETATO', 'DONNA', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
  ('8000345670168', 'VISTA', 'OCCHIALERIA VENETA', 'VENETA ARTIGIANA', 'MURANO 49', '01', 'NERO', '49', '17', '140', 43.29, 104.00, 'ACETATO', 'DONNA', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670175', 'VISTA', 'OCCHIALERIA VENETA', 'VENETA ARTIGIANA', 'RIALTO 52', '12', 'CRISTALLO', '52', '19', '140', 42.28, 101.00, 'METALLO', 'UOMO', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670182', 'VISTA', 'OCCHIALERIA VENETA', 'VENETA ARTIGIANA', 'RIALTO 49', '05', 'GRIGIO', '49', '20', '145', 93.82, 225.00, 'METALLO', 'UOMO', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670189', 'SOLE', 'SOLARIS ITALIA', 'SOLARIS BEACH', 'ONDA 58', '07', 'ORO', '58', '20', '135', 83.68, 201.00, 'NYLON', 'UNISEX', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670196', 'SOLE', 'SOLARIS ITALIA', 'SOLARIS BEACH', 'ONDA 55', '12', 'CRISTALLO', '55', '19', '145', 60.39, 145.00, 'NYLON', 'UNISEX', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670203', 'SOLE', 'SOLARIS ITALIA', 'SOLARIS BEACH', 'SABBIA 62', '09', 'VERDE', '62', '19', '145', 73.73, 177.00, 'ACETATO', 'DONNA', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
  ('8000345670210', 'SOLE', 'SOLARIS ITALIA', 'SOLARIS BEACH', 'SABBIA 55', '02', 'AVANA', '55', '19', '135', 51.06, 123.00, 'ACETATO', 'DONNA', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670217', 'SOLE', 'SOLARIS ITALIA', 'SOLARIS PILOT', 'AVIATORE 57', '21', 'ROSSO', '57', '18', '145', 39.62, 95.00, 'METALLO', 'UOMO', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670224', 'SOLE', 'SOLARIS ITALIA', 'SOLARIS PILOT', 'AVIATORE 62', '05', 'GRIGIO', '62', '20', '145', 62.09, 149.00, 'METALLO', 'UOMO', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670231', 'SOLE', 'SOLARIS ITALIA', 'SOLARIS PILOT', 'JET 57', '21', 'ROSSO', '57', '20', '135', 72.94, 175.00, 'TITANIO', 'UOMO', 'N', 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'S'),
  ('8000345670238', 'SOLE', 'SOLARIS ITALIA', 'SOLARIS PILOT', 'JET 58', '12', 'CRISTALLO', '58', '17', '135', 55.29, 133.00, 'TITANIO', 'UOMO', 'N', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'S');
-- Photos of two frames in three (every third has none); the first frame has a second view, and is still
-- listed once by the search with the photo tick.
INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES
  ('8000345670007', '8000345670007.jpg', NULL),
  ('8000345670014', '8000345670014.jpg', NULL),
  ('8000345670028', '8000345670028.jpg', NULL),
  ('8000345670035', '8000345670035.jpg', NULL),
  ('8000345670049', '8000345670049.jpg', NULL),
  ('8000345670056', '8000345670056.jpg', NULL),
  ('8000345670070', '8000345670070.jpg', NULL),
  ('8000345670077', '8000345670077.jpg', NULL),
  ('8000345670091', '8000345670091.jpg', NULL),
  ('8000345670098', '8000345670098.jpg', NULL),
  ('8000345670112', '8000345670112.jpg', NULL),
  ('8000345670119', '8000345670119.jpg', NULL),
  ('8000345670133', '8000345670133.jpg', NULL),
  ('8000345670140', '8000345670140.jpg', NULL),
  ('8000345670154', '8000345670154.jpg', NULL),
  ('8000345670161', '8000345670161.jpg', NULL),
  ('8000345670175', '8000345670175.jpg', NULL),
  ('8000345670182', '8000345670182.jpg', NULL),
  ('8000345670196', '8000345670196.jpg', NULL),
  ('8000345670203', '8000345670203.jpg', NULL),
  ('8000345670217', '8000345670217.jpg', NULL),
  ('8000345670224', '8000345670224.jpg', NULL),
  ('8000345670238', '8000345670238.jpg', NULL),
  ('8000345670007', '8000345670007-laterale.jpg', NULL);

-- The discounted designer stock: one article without a photo name, one whose photo name is empty, one
-- sold out (Esaurito "S" and DISPONIBILITA "N": the screen refuses it), one sold out at the supplier
-- but still available (only spare parts are offered), one for the exclusivity group 3 only.
INSERT INTO lc_articoli (GENERE, CODICE, MODELLO, LINEA, CALIBRO, COLORE, MATERIALE, TIPOLENTE, PORTATORE, FORNITORE,
                         CONF, LISTINO, PUBB, IVA, ESCLUSIVO, ORDINAMENTO, libero5, DISPONIBILITA, Esaurito,
                         Maga1, Maga2, Maga3, Maga4, Maga5, DATA_INSERIMENTO) VALUES
  ('STOCK_FIRMATO', 'SF-LC101', 'TONDO 50 STOCK', 'LUMINA CLASSIC', '50', 'NERO', 'ACETATO', 'VISTA', 'UOMO',
   'LUMINA EYEWEAR', 29.00, 96.00, 69.00, 22, 1, 1, 'sf-lc101.jpg', 'S', 'N', 'S', 'N', 'N', 'N', 'N', NOW()),
  ('STOCK_FIRMATO', 'SF-LC102', 'OVALE 52 STOCK', 'LUMINA CLASSIC', '52', 'AVANA', 'ACETATO', 'VISTA', 'DONNA',
   'LUMINA EYEWEAR', 31.50, 104.00, 75.00, 22, 1, 2, 'sf-lc102.jpg', 'S', 'N', 'N', 'S', 'N', 'N', 'N', NOW()),
  ('STOCK_FIRMATO', 'SF-MU201', 'CITY 54 STOCK', 'MODA URBAN', '54', 'BLU', 'ACETATO', 'VISTA', 'UNISEX',
   'VISTAMODA SPA', 27.00, 88.00, 62.00, 22, 1, 3, '', 'S', 'N', 'S', 'N', 'S', 'N', 'N', NOW()),
  ('STOCK_FIRMATO', 'SF-MU202', 'METRO 58 STOCK', 'MODA URBAN', '58', 'NERO', 'ACETATO', 'SOLE', 'UNISEX',
   'VISTAMODA SPA', 33.00, 110.00, 79.00, 22, 1, 4, 'sf-mu202.jpg', 'S', 'S', 'N', 'S', 'N', 'N', 'N', NOW()),
  ('STOCK_FIRMATO', 'SF-SB301', 'ONDA 57 STOCK', 'SOLARIS BEACH', '57', 'ROSSO', 'NYLON', 'SOLE', 'UNISEX',
   'SOLARIS ITALIA', 24.00, 79.00, 55.00, 22, 1, 5, NULL, 'N', 'S', 'N', 'N', 'N', 'N', 'N', NOW()),
  ('STOCK_FIRMATO', 'SF-SP302', 'AVIATORE 60 STOCK', 'SOLARIS PILOT', '60', 'ORO', 'METALLO', 'SOLE', 'UOMO',
   'SOLARIS ITALIA', 38.00, 125.00, 89.00, 22, 1, 6, 'sf-sp302.jpg', 'S', 'N', 'N', 'N', 'N', 'N', 'N', NOW()),
  ('STOCK_FIRMATO', 'SF-VA401', 'LAGUNA 50 STOCK', 'VENETA ARTIGIANA', '50', 'AVANA', 'CORNO', 'VISTA', 'UNISEX',
   'OCCHIALERIA VENETA', 45.00, 150.00, 109.00, 22, 1, 7, 'sf-va401.jpg', 'S', 'N', 'N', 'S', 'N', 'N', 'N', NOW()),
  ('STOCK_FIRMATO', 'SF-MD203', 'FARFALLA 51 STOCK', 'MODA DONNA', '51', 'ROSSO', 'ACETATO', 'VISTA', 'DONNA',
   'VISTAMODA SPA', 26.00, 85.00, 59.00, 22, 3, 8, NULL, 'S', 'N', 'N', 'S', 'N', 'N', 'N', NOW());

INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES
  ('SF-LC101', 'sf-lc101.jpg', NULL), ('SF-LC102', 'sf-lc102.jpg', NULL), ('SF-MU202', 'sf-mu202.jpg', NULL),
  ('SF-SP302', 'sf-sp302.jpg', NULL), ('SF-VA401', 'sf-va401.jpg', NULL);
