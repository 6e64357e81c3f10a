-- Server database dblucenta: the tables the ordering client reads and writes.
-- Loaded into an empty, already selected database. Texts are utf8mb4; flags are one-letter texts
-- ("S"/"N") unless a comment says otherwise; amounts are euro, DECIMAL(12,4) (the opticians' fees
-- DOUBLE). Every column the client reads may be Null unless it carries a default, and the client
-- handles the Nulls. Table names are lower case, as the client's SQL writes them (the server
-- compares them by case).

SET NAMES utf8mb4;

-- Opticians: the login accounts (code and password) and the customer data the session keeps.
-- codice_ottico may be Null or blank in a row: the head-office list refuses such an optician.
-- The password columns compare exactly (binary collation): case and accents count.
CREATE TABLE `lc_ottici` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `codice_ottico` VARCHAR(100) NULL,
  `password` VARCHAR(100) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NULL,
  `ragione_sociale` VARCHAR(255) NULL,
  `indirizzo` VARCHAR(255) NULL,
  `cap` VARCHAR(20) NULL,
  `localita` VARCHAR(100) NULL,
  `provincia` VARCHAR(20) NULL,
  `partita_iva` VARCHAR(30) NULL,
  `esclusivo` INT NULL,                       -- exclusivity group; 1 = sees every article and promotion
  `pag_online` VARCHAR(1) NULL DEFAULT 'N',   -- "N" (any case) = no card payment; any other text = allowed
  `esente_iva` VARCHAR(1) NULL DEFAULT 'N',   -- "N" (any case) = pays VAT; any other text = exempt
  `spesa_trasporto` DOUBLE NULL,              -- transport fee per order, euro
  `spesa_contrassegno` DOUBLE NULL,           -- cash-on-delivery fee per order, euro
  `magazzino` INT NULL,                       -- lc_magazzini.id of the optician's warehouse
  `laboratorio` INT NULL,                     -- lc_laboratorio.id of the optician's laboratory
  `VARNO_USER` VARCHAR(100) NULL,             -- laboratory portal user; Null = no portal login
  `VARNO_PASS` VARCHAR(100) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NULL, -- portal password; Null = no portal login
  PRIMARY KEY (`id`),
  KEY `ix_lc_ottici_codice` (`codice_ottico`),
  KEY `ix_lc_ottici_ragione_sociale` (`ragione_sociale`),
  KEY `ix_lc_ottici_magazzino` (`magazzino`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Warehouses: which of the ten home-page tiles the opticians of each warehouse see.
-- MENUn_VISIBILE = "S" (exactly) shows tile n; anything else, Null included, hides it.
CREATE TABLE `lc_magazzini` (
  `id` INT NOT NULL,
  `MENU1_VISIBILE` VARCHAR(1) NULL,
  `MENU2_VISIBILE` VARCHAR(1) NULL,
  `MENU3_VISIBILE` VARCHAR(1) NULL,
  `MENU4_VISIBILE` VARCHAR(1) NULL,
  `MENU5_VISIBILE` VARCHAR(1) NULL,
  `MENU6_VISIBILE` VARCHAR(1) NULL,
  `MENU7_VISIBILE` VARCHAR(1) NULL,
  `MENU8_VISIBILE` VARCHAR(1) NULL,
  `MENU9_VISIBILE` VARCHAR(1) NULL,
  `MENU10_VISIBILE` VARCHAR(1) NULL,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Laboratories: the portal address opened by the laboratory tile. The address may hold the
-- placeholders <varno_user> and <varno_pass>, replaced by the optician's portal credentials.
CREATE TABLE `lc_laboratorio` (
  `id` INT NOT NULL,
  `link` VARCHAR(255) NULL,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Access log: one row when an optician logs in ("entrata") and one when the home page closes
-- ("uscita"). Insert only. Date and time are kept as the texts the client sends.
CREATE TABLE `lc_accessi` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `codice_cliente` VARCHAR(100) NULL,
  `modo` VARCHAR(10) NULL,                    -- "entrata" or "uscita"
  `data` VARCHAR(10) NULL,                    -- yyyy-mm-dd
  `ora` VARCHAR(20) NULL,                     -- h:mm:ss as the workstation writes its time
  `versione` VARCHAR(20) NULL,                -- client version, major.minor.revision
  PRIMARY KEY (`id`),
  KEY `ix_lc_accessi_cliente` (`codice_cliente`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Opticians logged in now: a row is added at login and removed when the home page closes.
-- Exactly these two columns, in this order: the login inserts by position.
CREATE TABLE `lc_online` (
  `codice_cliente` VARCHAR(100) NULL,
  `data` DATE NULL,                           -- day of the login
  KEY `ix_lc_online_cliente` (`codice_cliente`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Card-payment gateway settings: exactly one row, read once at start-up (no row or several
-- rows disable card payment). Every value is read as text; a Null disables card payment too.
CREATE TABLE `lc_epayment` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `WebAdress` VARCHAR(255) NULL,              -- gateway host (spelled so)
  `PortStr` VARCHAR(20) NULL,
  `Context` VARCHAR(255) NULL,
  `TranportalID` VARCHAR(100) NULL,
  `TranportalPassword` VARCHAR(100) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NULL,
  `language` VARCHAR(20) NULL,
  `ResponseUrl` VARCHAR(255) NULL,
  `ErrorUrl` VARCHAR(255) NULL,
  `Currency` VARCHAR(10) NULL,
  `Udf1` VARCHAR(255) NULL,
  `Udf2` VARCHAR(255) NULL,
  `Udf3` VARCHAR(255) NULL,
  `Udf4` VARCHAR(255) NULL,
  `Udf5` VARCHAR(255) NULL,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Published client versions: for the program key "client", the version text the running client
-- must match and the updater executable it downloads. Maintenance stations replace the row.
CREATE TABLE `lc_versioni` (
  `programma` VARCHAR(50) NOT NULL,
  `versione` VARCHAR(50) NULL,                -- major.minor.revision, compared as text
  `file_binario` LONGBLOB NULL,               -- the updater executable
  PRIMARY KEY (`programma`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Promotions listed on the home page, newest (highest id) first; the newest is also shown as the
-- advertising page at start.
CREATE TABLE `lc_promozioni` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `descrizione` VARCHAR(255) NULL,
  `link` VARCHAR(255) NULL,                   -- page shown in the browser
  `esclusivo` INT NULL,                       -- opticians' group the promotion is for
  `visibile` BOOLEAN NULL,                    -- only true rows are listed
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Articles of every catalogue. The article grids are bound to "Select *" and address columns by
-- position, so the column order below is part of the contract: do not insert, drop or reorder
-- columns. Value lists (SFERO, CILINDRO, ASSE, addizione, DIAMETRO, RBASE) hold the values the
-- article is sold in, separated by "|", with the decimal comma (negative items carry "-").
-- The client only reads this table.
CREATE TABLE `lc_articoli` (
  `GENERE` VARCHAR(50) NULL,                  --  1 family code (LAC_FIRMATO, MONTATURE, ...)
  `CODICE` VARCHAR(100) NULL,                 --  2 article code
  `MODELLO` VARCHAR(255) NULL,                --  3 model name, the article's description
  `LINEA` VARCHAR(100) NULL,                  --  4 product line; "STOCK" = second-chance frames
  `CALIBRO` VARCHAR(100) NULL,                --  5 frame size
  `COLORE` VARCHAR(100) NULL,                 --  6 colour
  `MATERIALE` VARCHAR(100) NULL,              --  7 frame or lens material
  `TIPOLENTE` VARCHAR(100) NULL,              --  8 lens type of a frame
  `PORTATORE` VARCHAR(100) NULL,              --  9 wearer
  `INDICE` VARCHAR(100) NULL,                 -- 10 refractive index
  `TRATTAMENTO` VARCHAR(100) NULL,            -- 11 coating or treatment
  `FORNITORE` VARCHAR(100) NULL,              -- 12 supplier
  `SFERO` VARCHAR(2000) NULL,                 -- 13 value list of spherical powers; Null reads as "0|0"
  `CILINDRO` VARCHAR(500) NULL,               -- 14 value list of cylinders
  `CONF` DECIMAL(12,4) NULL,                  -- 15 purchase price per piece, first quantity tier
  `CONF_12PZ` DECIMAL(12,4) NULL,             -- 16 purchase price per piece, second tier
  `CONF_36PZ` DECIMAL(12,4) NULL,             -- 17 purchase price per piece, third tier
  `PEZZI_CARTONE` INT NULL,                   -- 18 pieces in one carton; Null counts as 1
  `CONF_CARTONE` DECIMAL(12,4) NULL,          -- 19 purchase price per piece when bought by the carton
  `ASSE` VARCHAR(1000) NULL,                  -- 20 value list of axes (toric lenses)
  `addizione` VARCHAR(255) NULL,              -- 21 value list of additions (multifocal lenses)
  `DIAMETRO` VARCHAR(255) NULL,               -- 22 value list of diameters, two decimals
  `RBASE` VARCHAR(255) NULL,                  -- 23 value list of base curves, two decimals
  `tipo_lac` VARCHAR(1) NULL,                 -- 24 "S" spherical, "T" toric, "M" multifocal
  `IVA` SMALLINT NULL,                        -- 25 VAT rate in percent; Null counts as 0
  `ESCLUSIVO` INT NULL,                       -- 26 exclusivity group
  `ORDINAMENTO` INT NULL,                     -- 27 display order
  `libero5` VARCHAR(255) NULL,                -- 28 photo key (file name in lc_articoli_foto); Null or empty = no photo
  `note_tecniche` VARCHAR(2000) NULL,         -- 29 technical notes (instruments)
  `LIBERO1` VARCHAR(255) NULL,                -- 30 free
  `LIBERO2` VARCHAR(255) NULL,                -- 31 free
  `DISPONIBILITA` VARCHAR(1) NULL,            -- 32 "S" = ready for delivery
  `LISTINO` DECIMAL(12,4) NULL,               -- 33 list price
  `LIBERO3` VARCHAR(255) NULL,                -- 34 free
  `PUBB` DECIMAL(12,4) NULL,                  -- 35 public (retail) price
  `Esaurito` VARCHAR(1) NULL,                 -- 36 "S" = sold out at the supplier
  `Maga1` VARCHAR(1) NULL,                    -- 37 "S" = in stock in warehouse 1
  `Maga2` VARCHAR(1) NULL,                    -- 38
  `Maga3` VARCHAR(1) NULL,                    -- 39
  `Maga4` VARCHAR(1) NULL,                    -- 40
  `Maga5` VARCHAR(1) NULL,                    -- 41
  `Maga6` VARCHAR(1) NULL,                    -- 42
  `Maga7` VARCHAR(1) NULL,                    -- 43
  `Maga8` VARCHAR(1) NULL,                    -- 44
  `Maga9` VARCHAR(1) NULL,                    -- 45
  `Maga10` VARCHAR(1) NULL,                   -- 46 "S" = in stock in warehouse 10
  `LIBERO4` VARCHAR(255) NULL,                -- 47 free
  `DATA_INSERIMENTO` DATETIME NULL,           -- 48
  `DATA_MODIFICA` DATETIME NULL,              -- 49
  `ID` INT NOT NULL AUTO_INCREMENT,           -- 50 row key
  PRIMARY KEY (`ID`),
  KEY `ix_lc_articoli_genere` (`GENERE`, `ORDINAMENTO`, `MODELLO`),
  KEY `ix_lc_articoli_codice` (`CODICE`),
  -- The frames' filter lists: each reads the distinct values of one column within a genre, from the
  -- index alone.
  KEY `ix_lc_articoli_genere_linea` (`GENERE`, `LINEA`),
  KEY `ix_lc_articoli_genere_colore` (`GENERE`, `COLORE`),
  KEY `ix_lc_articoli_genere_calibro` (`GENERE`, `CALIBRO`),
  KEY `ix_lc_articoli_genere_tipolente` (`GENERE`, `TIPOLENTE`),
  KEY `ix_lc_articoli_genere_portatore` (`GENERE`, `PORTATORE`),
  KEY `ix_lc_articoli_genere_materiale` (`GENERE`, `MATERIALE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Variants of an article (accessories, instruments, contact lenses): any number of rows per code,
-- listed in the order the server returns them; Null variants are left out.
CREATE TABLE `lc_articoli_varianti` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `codice` VARCHAR(100) NULL,                 -- lc_articoli.CODICE
  `variante` VARCHAR(255) NULL,
  PRIMARY KEY (`id`),
  KEY `ix_lc_articoli_varianti_codice` (`codice`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Article photos, one JPEG per row, found by article code and photo key. The picture upload of
-- maintenance stations rewrites binario of every row with a photo key from the files in img/.
CREATE TABLE `lc_articoli_foto` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `codice` VARCHAR(100) NULL,                 -- lc_articoli.CODICE, or a frame's barcode
  `libero5` VARCHAR(255) NULL,                -- photo file name; for a frame its barcode + ".jpg"
  `binario` LONGBLOB NULL,                    -- JPEG bytes
  PRIMARY KEY (`id`),
  KEY `ix_lc_articoli_foto_codice` (`codice`, `libero5`),
  KEY `ix_lc_articoli_foto_libero5` (`libero5`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Availability of designer frames by code: disponibile "S" (any case) = available.
CREATE TABLE `lc_disp_occhiali` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `codice` VARCHAR(100) NULL,
  `disponibile` VARCHAR(1) NULL,
  PRIMARY KEY (`id`),
  KEY `ix_lc_disp_occhiali_codice` (`codice`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The distributor's designer-frames stock: one row per frame of the collection (a barcode), with where it
-- is in stock. Read only by the client. The table and several of its columns carry capitals and blanks in
-- their names, as the client's SQL writes them (backquoted). Sizes are texts, compared as texts.
CREATE TABLE `T_Magazzini` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `Genere Magazzino` VARCHAR(20) NULL,        -- "SOLE" (sunglasses) or "VISTA" (optical frames)
  `Fornitore` VARCHAR(100) NULL,              -- supplier
  `Linea` VARCHAR(100) NULL,                  -- line (brand)
  `Modello` VARCHAR(255) NULL,
  `Numero Colore` VARCHAR(50) NULL,           -- colour number
  `colore` VARCHAR(100) NULL,                 -- colour
  `Calibro` VARCHAR(20) NULL,                 -- eye size
  `Ponte` VARCHAR(20) NULL,                   -- bridge
  `Asta` VARCHAR(20) NULL,                    -- temple length
  `Costo Listino EURO` DECIMAL(12,4) NULL,    -- purchase price of one piece
  `Prezzo Vendita Euro` DECIMAL(12,4) NULL,   -- public retail price
  `Codice a Barre` VARCHAR(100) NULL,         -- barcode: the frame's article code and its photo key
  `Materiale` VARCHAR(100) NULL,
  `Utente` VARCHAR(100) NULL,                 -- wearer
  `Maga1` VARCHAR(1) NULL,                    -- "S" = in stock in warehouse 1
  `Maga2` VARCHAR(1) NULL,
  `Maga3` VARCHAR(1) NULL,
  `Maga4` VARCHAR(1) NULL,
  `Maga5` VARCHAR(1) NULL,
  `Maga6` VARCHAR(1) NULL,
  `Maga7` VARCHAR(1) NULL,
  `Maga8` VARCHAR(1) NULL,
  `Maga9` VARCHAR(1) NULL,
  `Maga10` VARCHAR(1) NULL,                   -- "S" = in stock in warehouse 10
  `Disponibile` VARCHAR(1) NULL,              -- "S" = available (the search's "Disponibile" tick)
  PRIMARY KEY (`id`),
  KEY `ix_t_magazzini_ordine` (`Genere Magazzino`, `Fornitore`, `Linea`, `Modello`),
  KEY `ix_t_magazzini_linea` (`Linea`),
  KEY `ix_t_magazzini_codice` (`Codice a Barre`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Designer-frame suppliers offered by the frames search.
CREATE TABLE `lc_disp_fornitori` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `descrizione` VARCHAR(100) NULL,
  PRIMARY KEY (`id`),
  KEY `ix_lc_disp_fornitori_descrizione` (`descrizione`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Designer-frame lines offered by the frames search.
CREATE TABLE `lc_disp_linee` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `DESCRIZIONE` VARCHAR(100) NULL,
  PRIMARY KEY (`id`),
  KEY `ix_lc_disp_linee_descrizione` (`DESCRIZIONE`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Order headers: one row per order sent. The client inserts the header, its note and all its lines
-- in one transaction (the database numbers the header); state, payment flags and the distributor's
-- notes are the distributor's. Amounts are the cart totals as the cart screen shows them, rounded
-- to cents.
CREATE TABLE `lc_ordine_testa` (
  `id` INT NOT NULL AUTO_INCREMENT,           -- order number
  `codice_cliente` VARCHAR(100) NULL,
  `stato` VARCHAR(50) NULL,                   -- "DA EVADERE" (shop), "DA ORDINARE" (head office), then the distributor's
  `pezzi` INT NULL,                           -- pieces in the order
  `totale` DECIMAL(12,4) NULL,                -- goods plus fees, before VAT
  `pagamento` VARCHAR(50) NULL,               -- "CARTA DI CREDITO", "CONTRASSEGNO" or empty
  `magazzino` INT NULL,                       -- the optician's warehouse
  `imposta` DECIMAL(12,4) NULL,               -- VAT
  `totale_ivato` DECIMAL(12,4) NULL,          -- total with VAT
  `spesa_trasporto` DECIMAL(12,4) NULL,
  `spesa_contrassegno` DECIMAL(12,4) NULL,
  `note_cliente` TEXT NULL,                   -- the optician's note for the order, trimmed, as typed; Null when blank
  `data_ordine` DATETIME NULL DEFAULT CURRENT_TIMESTAMP,
  `pagato` VARCHAR(1) NULL DEFAULT 'n',       -- "S" once paid; unpaid orders carry "n"
  `autorizza_pagamento` VARCHAR(1) NULL DEFAULT 'N', -- "S" once the distributor allows the card payment
  `note` VARCHAR(2000) NULL,                  -- the distributor's note on the order
  `note_variazione` VARCHAR(2000) NULL,       -- the distributor's note on changes to the order
  PRIMARY KEY (`id`),
  KEY `ix_lc_ordine_testa_cliente` (`codice_cliente`, `id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Order lines: one row per cart line of an order, written right after the header.
CREATE TABLE `lc_ordine_corpo` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `id_ordine` INT NULL,                       -- lc_ordine_testa.id
  `Genere` VARCHAR(50) NULL,                  -- "Montatura", "Contattologia", "Marchio"; Null for other origins
  `fornitore` VARCHAR(100) NULL,
  `codice_articolo` VARCHAR(100) NULL,        -- article code, or a designer frame's barcode
  `descrizione` TEXT NULL,                    -- the cart line's description
  `Quantita` INT NULL,                        -- quantity in units of udm
  `udm` VARCHAR(20) NULL,                     -- "PZ" or "CARTONE"
  `tot_pezzi` INT NULL,                       -- pieces: quantity, times pieces per carton for a carton line
  `unitario` DECIMAL(12,4) NULL,              -- unit price after the discount rules
  `Totale` DECIMAL(12,4) NULL,                -- line total after the discount rules
  `stato` VARCHAR(50) NULL,                   -- as the header's at insert, then the distributor's
  `disponibile` VARCHAR(20) NULL,             -- designer frames: "S", "A" (other warehouse) or "N"; Null otherwise
  `note_cliente` TEXT NULL,                   -- the optician's note on the line, as typed; Null when none
  `magazzino` INT NULL,                       -- the optician's warehouse
  `note_per_il_cliente` VARCHAR(2000) NULL,   -- the distributor's note for the optician
  PRIMARY KEY (`id`),
  KEY `ix_lc_ordine_corpo_ordine` (`id_ordine`, `Genere`, `id`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Discount and special-price rules of the price list. A rule selects cart lines by family
-- ("GENERE"), by line within a family ("LINEA") or by article ("ARTICOLO"); when the group's
-- quantity lies in qta_min..qta_max the unit price is raised ("+"), lowered ("-") by Prezzo when it
-- is above 0, else by Sconto per cent of the line's base price, or set ("=") to Prezzo, which must
-- then be above 0. A solution line bought by the carton counts its pieces (cartons x pieces per
-- carton) in the group's quantity and in its line total.
-- cliente "TUTTI" = every optician, else one customer code, whose rules are applied last.
CREATE TABLE `lc_prezzario` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `cliente` VARCHAR(100) NULL,
  `TipoSconto` VARCHAR(20) NULL,              -- "GENERE", "LINEA" or "ARTICOLO", any letter case
  `Categoria` VARCHAR(50) NULL,               -- family code, or "MONTFIRM" for designer frames
  `linea` VARCHAR(100) NULL,
  `Articolo` VARCHAR(100) NULL,               -- article code
  `qta_min` INT NULL,                         -- inclusive; Null disables the rule
  `qta_max` INT NULL,                         -- inclusive; Null disables the rule
  `segno` VARCHAR(10) NULL,                   -- "+", "-" or "="; any other text makes the rule wrong
  `Prezzo` DECIMAL(12,4) NULL,                -- amount per piece, or the fixed price for "="
  `Sconto` DECIMAL(12,4) NULL,                -- percentage of the line's base price
  PRIMARY KEY (`id`),
  KEY `ix_lc_prezzario_cliente` (`cliente`, `TipoSconto`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Customer documents (invoices, delivery notes, ...) that the distributor publishes for an optician,
-- listed newest first (date, then number, then file name, each descending) and downloaded into the
-- program's pdf folder. The client only reads this table.
CREATE TABLE `lc_documenti` (
  `id` INT NOT NULL AUTO_INCREMENT,
  `tipo` VARCHAR(100) NULL,                   -- kind of document, shown as "tipo documento"
  `nome_file` VARCHAR(255) NULL,              -- the file's name; only its last part names the downloaded file
  `codice_cliente` VARCHAR(100) NULL,         -- lc_ottici.codice_ottico of the optician it belongs to
  `numero_documento` INT NULL,                -- document number
  `data_documento` DATE NULL,
  `binario` LONGBLOB NULL,                    -- the file's bytes
  PRIMARY KEY (`id`),
  KEY `ix_lc_documenti_cliente` (`codice_cliente`, `data_documento`, `numero_documento`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
