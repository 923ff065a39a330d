#pragma once
// The conclusion of a send and the decision on a refused protocol: the status each step stores,
// the billing word, the labour of an industrialisation return, the guards that keep the writers
// to units and protocols still where the screen found them, and the staged items an abandoned
// send cancels.

#include "itens_rmx.h"
#include "linhas_rmx.h"

#include "platform/decimal.h"
#include "platform/erro.h"
#include "services/ajuda_modo.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace billing {

// --- the status rule
struct EntradaStatus {
    QString PROCESSO;  // the action word
    QString PSE, CCSP, RECUSA;
    QString FATURAR, SIGLA_TFC, PRNF, IBM, OFE;
    long long OPFISCAL_CLIENTE = 0;
};
// The status the step stores; nothing when the rule leaves it as it was.
std::optional<QString> STATUS_MERIDANO(const EntradaStatus& e);

// "FATFISCAL" (billed with a receivable: pre-note 1, 6, 7 or 8, or 4 at return status 7) or
// "FATFISCAL_SEMCOBRANCA".
QString PALAVRA_FATURAMENTO(const QString& PRNF, const QString& StDev);

// Whether the shipment writes the labour of an industrialisation return.
bool TEM_MAODEOBRA(const QString& OFE, const QString& PRNF, const QString& StDev);

// The labour of a shipment without parts orders: the whole revenue, per pre-note item to four
// places (no items: the whole revenue is the unit value).
struct MaoDeObra {
    plataforma::Decimal insumos, receita, total, desconto, unitario;
};
MaoDeObra MAODEOBRA_SEM_INSUMOS(const QString& vRECEITA, const QString& QTD_IPRNF);

// Whether the conclusion asks for the units' labels: not for a shipment to an own company ("2")
// on service account "25" at an installation whose branch service control is "FISCAL".
bool ETIQUETAS_NA_CONCLUSAO(const QString& IDtRMX, const QString& CCSP, long long cRSS);

// The help line of a send confirmed for its conclusion. "Concluir" is offered once the delivery
// type is chosen (page Transporte, TIPO ENTREGA): until then the line names that open choice before
// the conclusion's own text; once chosen, the conclusion's text alone.
QString AJUDA_CONCLUSAO_RMX(bool tipoEntregaEscolhido);
// The help line of a refused protocol shown for its settlement (1221): its page, its decision and
// remarks, and the button the decision brings.
inline const QString AJUDA_RMX_RECUSADO =
    QStringLiteral("NA ABA PreNota, PAGINA RMX Recusado, SELECIONE A DECISÃO, INFORME AS OBSERVAÇÕES E TECLE SALVAR "
                   "- OU TECLE CANCELAR PARA ESCOLHER OUTRO PROTOCOLO");
// The protocol the shipment billing's right-click modes work on (services::AJUDA_MODO_MENU).
inline constexpr services::DocumentoDosModos MODOS_RMX{"RMX", "PROTOCOLO RMX", "DO PROTOCOLO OU DAS ETIQUETAS",
                                                        "ENVIAR MATERIAL"};

// What the conclusion tells once the shipment is written: its protocol and its pre-invoice.
QString MSG_RMX_CONCLUIDO(const QString& RMX, const QString& NR_FISCAL);
// What it adds for a customer who takes each invoice back whole (F=NOTA CHEIA) while units of the
// invoice NR_NFE that could not leave in this protocol (another account, return status, item
// situation, product or purchase order) are still released for shipping (`restantes`, the rows
// LISTAR_UNIDADES_DA_NOTA lists after the commit): each by its order, internal control, account,
// return status and item situation, to be sent in its own protocol under its item situation;
// empty when none waits.
QString MSG_NOTA_CHEIA_RESTANTE(const QString& NR_NFE, const LinhasRmx& restantes);
// Said when Concluir found the pre-note's values changed since they were shown (a unit valued
// since the staging, or a freight modality that takes the freight on or off the note): the items
// were staged again and are shown, nothing was written.
inline const QString MSG_PRENOTA_ATUALIZADA = QStringLiteral(
    "OS VALORES DA PRENOTA MUDARAM DESDE A CONFIRMAÇÃO (O SERVIÇO DE UMA UNIDADE FOI VALORADO OU A MODALIDADE DE "
    "FRETE MUDOU O FRETE DA NOTA): NADA FOI GRAVADO - CONFIRA OS NOVOS VALORES NA ABA Total Fiscal E TECLE CONCLUIR "
    "PARA GRAVAR A PRENOTA");
// What the take-back of a refused protocol tells once it is written: the protocol at 915 with
// its status text, the pre-invoice and billing record cancelled with it (those it had), and its
// units back at 450 with theirs.
QString MSG_RMX_RECEBIDO(const QString& RMX, const QString& NR_FISCAL, const QString& NR_FAT);

// --- guards, inside core::PASSO_GUARDADO
// Every unit still released for billing ('S') with its live return-ledger row at 505; otherwise
// core::StatusAlterado.
void EXIGIR_UNIDADES_PARA_ENVIO(const QStringList& ordens);
// The protocol still refused (473); otherwise core::StatusAlterado.
void EXIGIR_PROTOCOLO_RECUSADO(long long RMX);

// The units whose billed values no longer stand as the staging priced their items from them
// (`preparo`, ResultadoItensRmx::faturamentos): valued since, valued otherwise, or no longer
// valued (the billed document cancelled or taken off the unit). `travar`: read with the units'
// billed documents locked, inside the conclusion's unit of work.
QStringList UNIDADES_REVALORADAS(const std::vector<FaturamentoUnidade>& preparo, bool travar);
// Thrown inside the conclusion's unit of work when a unit's billed values changed since the
// staging: everything is rolled back; the screen stages the items again and says
// MSG_PRENOTA_ATUALIZADA. It passes the writers' error traps (it is no error).
class PrenotaDesatualizada : public plataforma::Escape {
public:
    explicit PrenotaDesatualizada(QStringList ordens)
        : Escape("the units' billed values changed since the staging"), ordens_(std::move(ordens))
    {
    }
    const QStringList& ordens() const { return ordens_; }

private:
    QStringList ordens_;
};
// Every unit's billed values still as staged, read again under their lock (another
// workstation's revaluation still being written is waited for); otherwise PrenotaDesatualizada.
void EXIGIR_VALORES_DO_PREPARO(const std::vector<FaturamentoUnidade>& preparo);

// --- abandonment
// The staged invoice items of the send cancelled ('X').
void CANCELAR_ITENS_PREPARADOS(const QString& IDRMX);

}  // namespace billing
