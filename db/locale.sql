-- Local database of a shop station (SQLite): the remembered login, the cart and the orders in flight.
-- tools/ creates a new file from this schema; the client never creates the file, and its schema upgrade
-- at login adds only what an older file lacks.
-- Amounts are REAL, in euro; every column may be Null.

-- Remembered login and shop data: at most one row, written by the first successful login or by
-- the configuration screen; every reader takes the first row. The password is stored encrypted
-- (a clear password from an older file is still read).
CREATE TABLE configurazione (
  codice_cliente TEXT,   -- customer code prefilled on the login screen
  password TEXT,
  ragione_sociale TEXT,  -- company name
  indirizzo TEXT,        -- street address
  cap TEXT,              -- postcode
  localita TEXT,         -- town
  provincia TEXT,
  partita_iva TEXT       -- VAT number
);

-- The cart: one row per cart line, appended by the catalogue screens, edited, deleted and sent by
-- the cart screen, emptied after an order has been sent. ID gives the display order.
-- aliquota_iva and imposta come last: older files gain them through the schema upgrade at login.
CREATE TABLE Carrello (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  genere_articolo INTEGER,      -- origin: 1 designer frames, 3 contact-lens and showroom catalogues
  codice TEXT,                  -- article code, or a designer frame's barcode
  fornitore TEXT,
  descrizione TEXT,             -- description shown in the cart and sent with the order
  Quantita INTEGER,             -- quantity in units of udm
  acquisto REAL,                -- unit price per piece at list price
  acquisto_variaz REAL,         -- unit price per piece after the discount rules
  variazione REAL,              -- totale_acquisto_variaz - totale_acquisto
  Categoria TEXT,               -- article family code, or "MONTFIRM" for designer frames
  pubblico REAL,                -- public (retail) price
  udm TEXT,                     -- "PZ" or "CARTONE"
  totale_acquisto REAL,         -- line total at list price
  totale_acquisto_variaz REAL,  -- line total after the discount rules
  linea TEXT,
  modello TEXT,
  CALIBRO TEXT,                 -- frame size
  colore TEXT,
  ponte TEXT,                   -- bridge size (designer frames)
  asta TEXT,                    -- temple length (designer frames)
  Utente TEXT,                  -- wearer
  Materiale TEXT,
  nr_colore TEXT,               -- colour number (designer frames)
  altro1 TEXT,                  -- designer-frame availability: "S", "A" (other warehouse) or "N"
  altro2 INTEGER,               -- solutions: pieces per unit (the quantity for "PZ", pieces per carton for "CARTONE")
  altro3 TEXT,                  -- the optician's note on the line
  aliquota_iva INTEGER,         -- VAT rate in percent (16-bit)
  imposta REAL                  -- VAT of the line, aliquota_iva * totale_acquisto_variaz / 100
);

-- Orders in flight: one row per cart line of an order written on the server, committed here before the
-- server is asked to commit the order and deleted with the order's lines, in one transaction, once it
-- has. A row still standing (the program ended meanwhile, the server's answer was lost, or the lines
-- could not be deleted) is settled at the next start and before every send by asking the server
-- whether the order that stands under its number is the one sent (the same header and lines); until then
-- its lines are not sent again. Older files gain the table, or its newer columns, through the schema
-- upgrade at login.
CREATE TABLE InvioInSospeso (
  numero INTEGER,               -- the order's number on the server (lc_ordine_testa.id)
  codice_cliente TEXT,          -- the optician it was sent for
  id_sessione INTEGER,          -- the sending connection's session on the server: its id,
  host_sessione TEXT,           --   and the client's address and port as the server names them
  id_riga INTEGER,              -- the ID of the cart line sent
  riga TEXT,                    -- that line as it was read for the send: its columns and values (JSON)
  testata TEXT,                 -- the order's header as sent: state, pieces, totals, payment, warehouse
                                --   (JSON, the same on every line of the order; Null in older records)
  inviata TEXT                  -- the order line sent for it: article, supplier, description, quantity,
                                --   unit, pieces (JSON; Null in older records)
);
