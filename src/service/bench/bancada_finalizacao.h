#pragma once
// The finish of a repair on the technician bench: the kind of conclusion the situation chosen on
// the finishing page gives (the frames the page shows for it), the fields the page then offers,
// and what the finish's check asks of them. One decision serves the page and the check, so the
// check never asks for a field the page does not show. Fixed tables, no database access.
//
// Codes arrive as the bench's labels hold them; a label that holds no whole number equals no code.

#include "platform/codigo.h"

#include <QString>

#include <set>

namespace service {

enum class ConclusaoBancada {
    TestesCtrlepf,        // a unit back from an external repair's tests (219): the test result only
    Reparado,             // repaired: solution and defect found
    SemConserto,          // returned without repair: the reason and the technical report
    SemDefeitoDevolucao,  // returned without defect (situation 3)
    Teste,                // returned as a test (situation 4)
    Garantia,             // warranty (situation 10): the solution frame
    SemDefeito,           // no defect (7, 12, 22, 34): the solution frame with "TESTES OK"
    Outra,                // a situation of no known kind (or none): the technical information line
};

// The kind of conclusion from the order's status (LBLSPS), the situation code (LBLSTS) and its
// repair situation (LBLSPR), the first row that applies: at 219 the test result; repair situation
// 1 or situations 8, 13, 16, 19, 20, 30, 36 repaired; repair situation 2 or situations 9, 11, 15,
// 18, 21, 35 without repair; 3, 4, 10; 7, 12, 22 and 34 no defect; any other (an empty situation
// too) of no known kind.
ConclusaoBancada CONCLUSAO_DA_SITUACAO(const plataforma::CodigoLido<plataforma::Status>& SPS,
                                       const plataforma::CodigoLido<plataforma::SituacaoServico>& STS,
                                       const plataforma::CodigoLido<plataforma::Codigo>& SPR);

// The fields of the finish a page shows, by the control that holds each.
enum class CampoFinalizacao {
    Situacao,     // CMBSITUACAO, on the finishing page itself
    Observacao,   // TXTOBS_CONCLUIR, on the finishing page itself
    Solucao,      // CMBSOLUCAO, in the technical conclusion frame
    Defeito,      // TXTDEFEITOENCONTRADO, in the defect frame
    SemConserto,  // CMBSEMCONSERTO, on the technical report page
    Laudo,        // TXTLAUDO, on the technical report page
};

// The fields the finishing page shows for a kind of conclusion.
std::set<CampoFinalizacao> CAMPOS_DA_CONCLUSAO(ConclusaoBancada conclusao);

// What the finish's check reads.
struct EntradaFinalizacao {
    plataforma::CodigoLido<plataforma::Status> SPS{"SPS"};           // the order's status as loaded (LBLSPS)
    plataforma::CodigoLido<plataforma::SituacaoServico> STS{"STS"};  // situation chosen (LBLSTS)
    plataforma::CodigoLido<plataforma::Codigo> SPR{"SPR"};           // its repair situation (LBLSPR)
    plataforma::CodigoLido<plataforma::Servico> CS{"CS"};            // service of the order's account (LBLCS)
    plataforma::CodigoLido<plataforma::Codigo> CTR{"CTR"};           // technical solution chosen (LBLCTR)
};

// What the check asks of the fields, in the order it asks: the situation always; for the test
// result of a unit back from an external repair nothing more (no customer card, no production
// order either); for a unit returned without repair the reason and the report; otherwise the
// solution where the page shows it, the defect found, the observation and the solution told apart
// among the fields the page shows, the solution again for situations 1, 8, 13, 16, 19, 20 and 30
// and the observation for situations 1 and 20 unless the solution is 15 (neither of these two for
// service code 12).
struct ExigenciasFinalizacao {
    ConclusaoBancada conclusao = ConclusaoBancada::Outra;
    bool somenteResultado = false;        // the test result only: nothing is asked after it
    bool semConserto = false;             // the reason without repair and the technical report
    bool solucao = false;                 // the technician's solution (with its code)
    std::set<CampoFinalizacao> distintos;  // defect, observation and solution compared, where shown
    bool solucaoObrigatoria = false;      // the solution of the repair, asked again
    bool observacaoObrigatoria = false;   // the details of the repair in the observation
    // Every field the check asks to be filled.
    std::set<CampoFinalizacao> campos() const;
};
ExigenciasFinalizacao EXIGENCIAS_DA_FINALIZACAO(const EntradaFinalizacao& entrada);

// Whether a finish of that kind leaves the unit unrepaired (without repair, without defect): a part
// sold to the unit was then fitted and kept, or is given back, which the finish asks before the
// sale closes.
bool FINALIZACAO_SEM_REPARO(ConclusaoBancada conclusao);

// The writer the finish of an external order runs for its service code, after the ones every
// finish runs.
enum class EscritorConclusao {
    Nenhum,
    Laudo,         // the technical report (os_laudotecnico)
    AjusteMaster,  // the master order's next status and position, this order keeping its own
    Backup,        // the backup of the unit (os_backup)
    SaidaVenda,    // the stock exit of a sale (fiscal_lfrelestqvda_os)
};

// What the choice reads, as the bench's labels hold it.
struct EntradaEscritor {
    plataforma::CodigoLido<plataforma::Servico> CS{"CS"};                 // service of the order's account (LBLCS)
    plataforma::CodigoLido<plataforma::Codigo> SPR{"SPR"};                // repair situation of the situation chosen
    plataforma::CodigoLido<plataforma::SituacaoServico> STS{"STS"};       // situation chosen (LBLSTS)
    plataforma::CodigoLido<plataforma::Status> SPS_MASTER{"SPS_MASTER"};  // the master order's status
    plataforma::CodigoLido<plataforma::Conta> CCSP{"CCSP"};               // service account (LBLCCSP)
    plataforma::CodigoLido<plataforma::Status> SPS_NEW{"SPS_NEW"};        // the order's next status (LBLSPS_NEW)
};

// By service code: 1 the report of a conclusion with repair situation 3; 11 the master order's
// adjustment when the situation is not 21 and the master order waits for its production order;
// 15 the backup for account 8; 7 the sale's stock exit when the next status is the sale waiting
// for quality control; 10 the report as for 1; any other nothing.
EscritorConclusao ESCRITOR_DA_CONCLUSAO(const EntradaEscritor& entrada);

}  // namespace service
