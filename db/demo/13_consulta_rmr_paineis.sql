-- The receipt protocol inquiry's search panels in the demo ("Detalhar RMR", page "Pesquisa"):
-- protocol 54004 of the branch "FILIAL NORTE" of "REDE CINQUENTA E QUATRO SA" (the dispatch
-- maintenance's customers), waiting at status 40, issued 15/06/2024. Choosing the headquarters
-- opens the branch picker; with the branch chosen, Pesquisar lists 54004. The customer
-- "CLIENTE TESTE LTDA" lists its protocols 5001 and 5571.

INSERT INTO derec_rmr (RMR, IDtRMR, IDtPSS, IDtRMERC, SPS, SIT_REG, DT_EM, HR_EM, CUS, QTD_Itens, QTD_TotItens) VALUES
  (54004, 1, 1, 1, 40, 'E', '2024-06-15', '08:00:00', 1, 1, 1);
INSERT INTO fiscal_arqlf (NR_FISCAL, IDF_EM, IDtRS, CRS, CMZ, SIT_REG) VALUES (54304, 1, 1, 5402, 5401, 'E');
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (54004, 54304, 'E');
INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (54304, 5434, '2024-06-14', 'E');
