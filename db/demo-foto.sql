-- Demo rows of the article photos: loaded after demo.sql by tools/demo.sh, which draws the files the rows
-- name into the demo program folder's img folder. The picture upload copies them into `binario`; the row
-- of LIQ-360.jpg names a file the folder does not hold (the upload skips it and says so), the last row has
-- no file name (the upload leaves it alone).
INSERT INTO lc_articoli_foto (codice, libero5, binario) VALUES
  ('LAC-M-001', 'LAC-M-001.jpg', NULL),
  ('LAC-G-001', 'LAC-G-001.jpg', NULL),
  ('LIQ-060', 'LIQ-060.jpg', NULL),
  ('LIQ-360', 'LIQ-360.jpg', NULL),
  ('8012345678901', '8012345678901.jpg', NULL),
  ('LAC-T-001', NULL, NULL);
