-- The demo workstation and the printer of each of its printing roles. scripts/run-demo.sh runs
-- the program as this workstation (TALVEXO_COMPUTADOR, unless set otherwise). A role's device
-- name becomes the current printer when a printer of that name is installed (compared without
-- regard to case); otherwise the system's default printer prints, and with no printer
-- installed a report becomes a PDF opened for the user.

INSERT INTO meridano_computador (cCUMRD, COMPUTADOR, DESCRICAO_LOCAL, IDtCUMRD, SIT_REG) VALUES
  (1, 'DEMO01', 'ESTAÇÃO DE DEMONSTRAÇÃO', 1, 'E');

INSERT INTO meridano_computador_printer (cCUMRD, SIT_REG, DEVICE_ETIQUETA, DEVICE_RELATORIO, DEVICE_CUPOM, DEVICE_DANFE) VALUES
  (1, 'E', 'ETIQUETAS', 'RELATORIOS', 'CUPONS', 'DANFE');
