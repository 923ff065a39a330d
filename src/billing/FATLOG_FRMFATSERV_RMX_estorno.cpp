// The shipment billing screen's reversal of a concluded protocol (processes 9236 and 9233): the
// reason and its code, the arming box, and the reversal itself as one guarded step: the protocol
// still at the status it was shown with and still admitted by the process's gate (which refuses
// one that packing, the expedition or the fiscal program acted on since), then the reversal log,
// the pre-invoice cancelled, the protocol's rows deleted and its position, service rows and
// pre-invoice link cancelled, the kind's undo steps and the protocol's workflow row closed, all
// written or none.

#include "FATLOG_FRMFATSERV_RMX.h"
#include "codigos.h"

#include "estorno_rmx.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "receiving/estorno_rmx.h"
#include "services/protocolo_rmx.h"

#include "platform/erro.h"
#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace billing {

namespace {

// The process's gate refused the protocol inside the step (its message shown): nothing is kept.
class EstornoRecusado : public Escape {
public:
    EstornoRecusado() : Escape("the gate refused the protocol's reversal") {}
};

long long numeroOuZero(const QString& texto)
{
    return regras::inteiro(texto).value_or(0);
}

}  // namespace

void FATLOG_FRMFATSERV_RMX::CMBJUSTIFICATIVA_Click()
{
    trap("Y-0454-00046", "CMBJUSTIFICATIVA_Click", [this] {
        if (CMBJUSTIFICATIVA->text().isEmpty()) return;
        V.CODIGO_ESTORNO = core::BUSCAR_CODIGO_POR_TEXTO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"),
                                                         QStringLiteral("STATUS"), QStringLiteral("CES"));
    });
}

void FATLOG_FRMFATSERV_RMX::CMBJUSTIFICATIVA_KeyPress(int& KeyAscii)
{
    // a reason is only picked from the list
    trap("Y-0454-00047", "CMBJUSTIFICATIVA_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void FATLOG_FRMFATSERV_RMX::CHKESTORNO_Click()
{
    trap("Y-0454-00045", "CHKESTORNO_Click", [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

void FATLOG_FRMFATSERV_RMX::BTESTORNAR_Click()
{
    trap("Y-0454-00009", "BtConcluir_Click", [this] {
        LBLPROCESSO->setText(QStringLiteral("ESTORNAR"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        const QString pse = LBLPSE->text();
        int resposta = RESP_NAO;
        if (plataforma::Processo::lido(pse) == PSE_RMR_ESTORNAR_ENVIO ||
            plataforma::Processo::lido(pse) == PSE_ESTORNAR_RMX_ENVIADO)
            resposta = mensagem(QStringLiteral("CONFIRMA O ESTORNO DO PROTOCOLO RMX-> NR >>>>> ") + TXTRMX->text() +
                                    QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DO PROTOCOLO "),
                                SIM_NAO, QStringLiteral("ATENÇÃO"));
        if (resposta != RESP_SIM) {
            BTCANCELAR_Click();
            return;
        }
        const long long rmx = numeroOuZero(LBLRMX->text());
        const QString tipo = LBLIDtRMX->text();
        bool estornado = false;
        try {
            estornado = gravarPasso([&] {
                // the protocol as it was shown, and still one the process may reverse
                core::EXIGIR_STATUS(QStringLiteral("DEREC_RMX"), QStringLiteral("RMX"), rmx, QStringLiteral("SPS"),
                                    regras::chaveDeBusca(V.SPS_PROTOCOLO));
                if (!services::VALIDAR_RMX_PROCESSO(numeroOuZero(pse), rmx)) throw EstornoRecusado();
                GRAVAR_REG_ESTORNO();
                ESTORNAR_FISCAL_ARQLF();
                ESTORNAR_FISCAL_ARQLF_RELNOTA();
                ESTORNAR_DEREC_RMX();
                if (plataforma::Codigo::lido(tipo) == RMX_CLIENTE) {
                    ESTORNAR_OS_ARQUIVO_POSICAO();
                    ESTORNAR_OS_DISPONIVEL();
                    ESTORNAR_FISCAL_LFRELRETORNO();
                    if (!LBLNR_FAT->text().isEmpty()) ESTORNAR_FATLOG_FATURAMENTO();
                    if (plataforma::Codigo::lido(LBLPRNF->text()) == PRNF_DIVERGENTE ||
                        plataforma::Codigo::lido(LBLPRNF->text()) == PRNF_RETORNO_INDUSTRIALIZACAO)
                        ESTORNAR_IND_INSUMOS_MAODEOBRA();
                } else if (plataforma::Codigo::lido(tipo) == RMX_ESTOQUE) {
                    if (!LBLNR_FAT->text().isEmpty()) ESTORNAR_FATLOG_FATURAMENTO();
                }
                // the protocol's workflow row closes with it: nobody waits for it any more
                trap("L-0243-00443", "GRAVAR_FLUXO_TRABALHO",
                     [&] { ENCERRAR_FLUXO_TRABALHO_RMX(rmx, numeroOuZero(pse)); });
            });
        } catch (const EstornoRecusado&) {
            estornado = false;
        }
        if (estornado) mensagem(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
        BTCANCELAR_Click();
    });
}

// ---------------------------------------------------------------------------------------------
// The undo writers, each the thin step of its name

namespace {

EstornoRmx estorno(const FATLOG_FRMFATSERV_RMX& t)
{
    EstornoRmx e;
    e.RMX = numeroOuZero(t.LBLRMX->text());
    e.NR_FISCAL = numeroOuZero(t.LBLNR_FISCAL->text());
    e.NR_FAT = numeroOuZero(t.LBLNR_FAT->text());
    e.NR_RECEITA = numeroOuZero(t.legenda(QStringLiteral("LBLNR_RECEITA")));
    // a unit row without a service order has nothing to put back
    for (const LinhaRmx& u : t.unidades())
        if (const auto os = regras::inteiro(u.celula(coluna_unidade::NR_OS))) e.ordens.push_back(*os);
    return e;
}

}  // namespace

void FATLOG_FRMFATSERV_RMX::ESTORNAR_FISCAL_ARQLF()
{
    trap("Y-0454-00040", "ESTORNAR_FISCAL_ARQLF",
         [this] { receiving::ESTORNAR_PRENOTA_RMX(numeroOuZero(LBLNR_FISCAL->text())); });
}

void FATLOG_FRMFATSERV_RMX::ESTORNAR_FISCAL_ARQLF_RELNOTA()
{
    trap("Y-0454-00041", "ESTORNAR_FISCAL_ARQLF_RELNOTA",
         [this] { receiving::ESTORNAR_ITENS_PRENOTA_RMX(numeroOuZero(LBLNR_FISCAL->text())); });
}

void FATLOG_FRMFATSERV_RMX::ESTORNAR_DEREC_RMX()
{
    trap("Y-0454-00026", "GRAVAR_DEREC_RMX_RELDADOS", [this] {
        const long long rmx = numeroOuZero(LBLRMX->text());
        receiving::EXCLUIR_PROTOCOLO_RMX(rmx);
        // its position, service rows and pre-invoice link go with it
        receiving::ESTORNAR_REGISTROS_PROTOCOLO_RMX(rmx);
    });
}

void FATLOG_FRMFATSERV_RMX::ESTORNAR_OS_ARQUIVO_POSICAO()
{
    trap("Y-0454-00033", "GRAVAR_OS_ARQUIVO_POSICAO", [this] { billing::ESTORNAR_OS_ARQUIVO_POSICAO(estorno(*this)); });
}

void FATLOG_FRMFATSERV_RMX::ESTORNAR_OS_DISPONIVEL()
{
    trap("Y-0454-00039", "ESTORNAR_OS_DISPONIVEL", [this] { billing::ESTORNAR_OS_DISPONIVEL(estorno(*this)); });
}

void FATLOG_FRMFATSERV_RMX::ESTORNAR_FISCAL_LFRELRETORNO()
{
    trap("Y-0454-00038", "ESTORNAR_FISCAL_LFRELRETORNO",
         [this] { billing::ESTORNAR_FISCAL_LFRELRETORNO(estorno(*this)); });
}

void FATLOG_FRMFATSERV_RMX::ESTORNAR_FATLOG_FATURAMENTO()
{
    trap("L566033", "ESTORNAR_FATLOG_FATURAMENTO", [this] {
        // the billed documents first: the billing's links to them go next
        GRAVAR_FATLOG_ARQRELFAT();
        billing::ESTORNAR_FATLOG_FATURAMENTO(estorno(*this));
    });
}

void FATLOG_FRMFATSERV_RMX::GRAVAR_FATLOG_ARQRELFAT()
{
    trap("L566036", "GRAVAR_FATLOG_ARQRELFAT",
         [this] { billing::GRAVAR_FATLOG_ARQRELFAT(numeroOuZero(LBLNR_FAT->text())); });
}

void FATLOG_FRMFATSERV_RMX::ESTORNAR_IND_INSUMOS_MAODEOBRA()
{
    trap("L566033", "ESTORNAR_FATLOG_FATURAMENTO",
         [this] { billing::ESTORNAR_IND_INSUMOS_MAODEOBRA(numeroOuZero(LBLNR_FISCAL->text())); });
}

}  // namespace billing
