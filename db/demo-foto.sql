-- Demo rows of the article photos, loaded after demo.sql. The catalogue's own rows (named by the
-- articles' libero5) get their pictures from tools/foto_catalogo, drawn into `binario`. tools/demo.sh also
-- draws the files every row names into the demo program folder's img folder, for the picture upload, which
-- copies them into `binario`: the row of LQ-CRKIT.jpg names a file the folder does not hold (the upload
-- skips it and says so), the last row has no file name (the upload leaves it alone).
INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES
  ('LC-AQ30', 'aq30.jpg', NULL),
  ('LC-AQ90', 'aq90.jpg', NULL),
  ('LC-AQ30G3', 'aq30.jpg', NULL),
  ('LC-VF6', 'vf6.jpg', NULL),
  ('LC-VFT', 'vft.jpg', NULL),
  ('LC-VFTG3', 'vft.jpg', NULL),
  ('LC-OPM', 'opm.jpg', NULL),
  ('LC-OPMT', 'opmt.jpg', NULL),
  ('LC-CR1', 'cr1.jpg', NULL),
  ('LQ-AV360', 'av360.jpg', NULL),
  ('LQ-OPPER', 'opper.jpg', NULL),
  ('LC-VF3', 'LC-VF3.jpg', NULL),
  ('LQ-AV100', 'LQ-AV100.jpg', NULL),
  ('LQ-VFG', 'LQ-VFG.jpg', NULL),
  ('LQ-CRKIT', 'LQ-CRKIT.jpg', NULL),
  ('8012345678901', '8012345678901.jpg', NULL),
  ('LC-CRP', NULL, NULL);

-- The showroom's photos, drawn by tools/foto_catalogo (AC-AST-MORB names acastmorb.jpg, which has no row).
INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES
  ('PL-1001-NE', 'pl1001ne.jpg', NULL), ('PL-1001-AV', 'pl1001av.jpg', NULL), ('PL-1003-OR', 'pl1003or.jpg', NULL),
  ('PL-1004-AR', 'pl1004ar.jpg', NULL), ('PL-2001-GR', 'pl2001gr.jpg', NULL), ('PL-2002-RO', 'pl2002ro.jpg', NULL),
  ('PL-3001-AZ', 'pl3001az.jpg', NULL), ('PM-READ-NE', 'pmreadne.jpg', NULL), ('PM-READ-TA', 'pmreadta.jpg', NULL),
  ('AD-FOLD-BL', 'adfoldbl.jpg', NULL), ('ST-5501-NE', 'st5501ne.jpg', NULL), ('ST-320-HA', 'st320ha.jpg', NULL),
  ('ST-88-OR', 'st88or.jpg', NULL), ('AC-AST-RIG', 'acastrig.jpg', NULL), ('AC-PANNO', 'acpanno.jpg', NULL),
  ('AC-SPRAY30', 'acspray30.jpg', NULL), ('AC-CORD', 'accord.jpg', NULL), ('SM-FRONTI', 'smfronti.jpg', NULL),
  ('SM-CASSETTA', 'smcassetta.jpg', NULL), ('SM-OTTOTIPO', 'smottotipo.jpg', NULL);
