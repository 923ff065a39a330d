// The dispatch maintenance of the receipt protocols: its form (479) names the maintenance
// procedure, and the reprint of a sending's protocol sheet is one of its reprint processes.

#include "oficina.h"
#include "suporte.h"

namespace oficina {

void carregarManutencaoEnvio()
{
    using suporte::executar;
    executar("UPDATE meridano_doc_ast_procedimento SET CFS = 479 WHERE PRC = 97599");
}

}  // namespace oficina
