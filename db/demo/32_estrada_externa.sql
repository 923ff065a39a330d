-- The external road of the demo: a unit that the technician could not repair waits on the
-- supervisor desk (P883210, account 11 at 201, product 88010, which the contract 8981 of
-- "OFICINA ENVIO DEMO" prices). "STEC TERCERIZAR" and the number outsource it; the laboratory's
-- "LB02-ENVIAR MATERIAL P/CTRLP" sends it to production control, whose "CP01-RECEBER RME NO
-- CTRLP" puts it at 380; the external-repair screen ("CTRL EPF") dispatches it ("Enviar"), ships
-- it ("Remessa CTRLEPF"); scripts/familia.sh emitir_nfe_remessa plays the invoice of the
-- remittance and the unit waits for the supplier (384); "Manutenção CTRLEPF" takes the supplier's
-- forecast and position; scripts/familia.sh retorno_fornecedor plays the unit's return to the
-- receiving program; the receipt protocol screen releases it back to the supervisor desk's
-- external-repair queue and the unit is billed on the shipment screen ("RMX").

INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, CUS, CRS,
                DT_EM, HR_EM, SIT_REG) VALUES
  (88321, 88950, 88010, 'P883210', 'DEMO-X321', 'CLI-X321', 11, 'N', 'OK', 1, 88100, '2026-12-03', '10:20:00', 'E');
INSERT INTO os_arquivo_posicao (NR_OS, RMR, SIT_OS, S_PROD, SPS, CF_TEC, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (88321, 88950, 2, 3, 201, 1, 1, '2026-12-03', '10:20:00', 'E');
INSERT INTO fiscal_lfrelretorno (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, CCSP, NR_NFE, DT_NFE, RMR, ITEM,
                                 CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES
  (88321, 0, 88100, 1, 1, 88010, 11, 4321, '2026-11-28', 88950, 6, 'P883210', 'DEMO-X321', 'E');
INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, TDA, OBS_DEFAPRESENTADO, OBS_CONCLUIR, STS, NDF, SIT_REG) VALUES
  (88321, 'S', 'NAO LIGA', 'CONTROLADORA SEM REPARO NO LABORATORIO', 2, 'N', 'E');

-- The remittance invoice values each unit at its product's dispatch value.
UPDATE sis_produto_servico SET vPRODUTO = 180 WHERE CODPROD = 88010 AND vPRODUTO IS NULL;
-- The laboratory's notebook sector works the product: its receipt protocols go there.
UPDATE sis_produto SET cSetor = 21 WHERE CODPROD = 88010 AND cSetor IS NULL;
