# The record tables that have an owner: one module of procedures that alone holds the table's
# UPDATEs and DELETEs, each with the live filter built in; every other module calls it. Each entry is
# "<TABLE>=<the owner's source>", the table as the schema names it, in upper case. The owner's
# namespace is its file's name (services::posicao_os for src/services/posicao_os.cpp). Read (through
# tools/leitura_sql, leitura_sql::lerDonos) by the build's check, talvexo_escritas_nos_donos, and by
# the scan of the record writers (tests/registros/escritas.cpp).
set(TALVEXO_DONOS_DE_REGISTROS
  OS_ARQUIVO_POSICAO=src/services/posicao_os.cpp
  OS_DISPONIVEL=src/services/disponibilidade_os.cpp
  FISCAL_LFRELRETORNO=src/services/retorno_os.cpp
  OS_CTRLEPF=src/services/registro_ctrlepf.cpp
  OS_CTRLEPF_ENVIO=src/services/registro_ctrlepf.cpp
  OS_CTRLEPF_RMT=src/services/registro_ctrlepf.cpp
  DEREC_RMR_POSICAO=src/services/posicoes_protocolo.cpp
  DEREC_RMR_RELDADOS=src/services/posicoes_protocolo.cpp
  DEREC_RME_POSICAO=src/services/posicoes_protocolo.cpp
  DEREC_RME_RELDADOS=src/services/posicoes_protocolo.cpp
  OSVDA_STP_ARQPEDIDO=src/services/itens_stp.cpp
  FLUXO_TRABALHO=src/services/fluxo_trabalho.cpp
)
