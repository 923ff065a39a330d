-- The supervisor parts control in the demo installation: form 305 with its quantity-control process
-- 2874 and a consultation process, and one authorised quantity: 2 units of the capacitor 88501 for
-- the demo controller board 88010. The way in: menu "SUPERVISOR TECNICO", "CTRL Peça Supervisor",
-- process "01-CTRLQTDE-CONTROLE QTDE PEÇA SERVIÇO", then a part name ("CAPACITOR") and Enter.
-- The catalogue rows and status texts of these screens are installation rows
-- (db/install/33_catalogo_servico.sql).

INSERT INTO sis_produto_estoque_qes (CODPROD, C_PROD, QMS, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88501, '88010', 2, 1, '2026-12-02', '09:00:00', 'E');
