/*
 * Passes the table's name as an argument, so no SQL verb stands next to it.
 */
#include <QString>

long long ATUALIZAR_REGISTROS(const char* tabela, const char* condicao);

long long sondaRetorno() { return ATUALIZAR_REGISTROS("fiscal_lfrelretorno", "NR_OS = ?"); }
