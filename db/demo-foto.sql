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
