// The choices of the internal transfer screen: the code lists of the send and of the steps (each
// turns the chosen text into its code), the clicks on the list (open a transfer or mark
// material), the mark-all button, production control's department shortcuts and the reprint.

#include "DEREC_FRMPSS_RME.h"
#include "codigos.h"

#include "comum.h"

#include "services/combos.h"
#include "services/consultas_gerais.h"
#include "services/grades.h"
#include "services/grades_itens.h"

#include "core/consultas.h"

#include "platform/globais.h"
#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

using plataforma::umDe;
using plataforma::texto::umDe;

const QString SIM = QStringLiteral("SIM");
const QString MARCAR_TODOS = QStringLiteral("MARCAR TODOS");
const QString DESMARCAR_TODOS = QStringLiteral("DESMARCAR TODOS");

// Takes the code of a code list's text into its label; false (nothing done) for an empty text.
bool tomarCodigo(Combo* lista, const char* tabela, const char* campoTexto, const char* campoCodigo, Rotulo* codigo)
{
    if (lista->text().isEmpty()) return false;
    codigo->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
        lista, QString::fromLatin1(tabela), QString::fromLatin1(campoTexto), QString::fromLatin1(campoCodigo))));
    return true;
}

}  // namespace

QString DEREC_FRMPSS_RME::textoDoCodigo(Rotulo* codigo, const char* tabela, const char* campoCodigo,
                                        const char* campoTexto)
{
    if (codigo->text().trimmed().isEmpty()) return {};
    return core::BUSCAR_TEXTO_POR_CODIGO(codigo, QString::fromLatin1(tabela), QString::fromLatin1(campoCodigo),
                                         QString::fromLatin1(campoTexto));
}

// ---------------------------------------------------------------------------------------------
// The code lists

void DEREC_FRMPSS_RME::CMBTIPO_ENTREGA_Click()
{
    trap("D-0144-00084", "CMBTIPO_ENTREGA_Click", [this] {
        tomarCodigo(CMBTIPO_ENTREGA, "ztr_protocolo_envio_tipoentrega", "TIPO_ENTREGA", "IDtENTREGA", LBLIDtENTREGA);
    });
}

void DEREC_FRMPSS_RME::CMBTIPO_ENVIO_Click()
{
    trap("D-0144-00084", "CMBTIPO_ENVIO_Click",
         [this] { tomarCodigo(CMBTIPO_ENVIO, "ztr_protocolo_envio", "TIPO_ENVIO", "IDtENVIO", LBLIDtENVIO); });
}

void DEREC_FRMPSS_RME::CMBTIPO_RME_Click()
{
    trap("D-0144-00023", "CMBTIPO_RME_Click", [this] {
        if (!tomarCodigo(CMBTIPO_RME, "DEREC_RME_IDTIPO", "TIPO_RME", "IDtRME", LBLIDtRME)) return;
        LBLTIPO_RME->setText(CMBTIPO_RME->text());
        HABILITAR_PESQUISA();
    });
}

void DEREC_FRMPSS_RME::prepararTomadaDeVolta(bool tomada)
{
    CMBPOSICAO_PSS_LNCP->setListIndex(-1);
    CMBPOSICAO_PSS_LNCP->setTextValue(QString());
    LBLSIT_LNCP->clear();
    TXTOBS_LNCP->clear();
    CMBPOSICAO_PSS_LNCP->setEnabled(tomada);
    TXTOBS_LNCP->setEnabled(tomada);
}

void DEREC_FRMPSS_RME::oferecerPosicao(const QString& situacao, Codigo liberado, Codigo naoConforme)
{
    TABGERAL->setTabVisible(4, false);
    FRARECUSA->hide();
    BTLIBERAR->hide();
    // a refusal begun under another position is no refusal of this one: its reason, remark and
    // button go with the tab (a position picked again starts it afresh)
    BTRECUSAR->hide();
    CMBRECUSA->setListIndex(-1);
    CMBRECUSA->setTextValue(QString());
    LBLsRNCP->clear();
    TXTOBS_RNCP->clear();
    // a refusal here records its reason and remark; the receipt of a refused transfer is
    // another step, and no remark typed at it stands on this page
    prepararTomadaDeVolta(false);
    if (plataforma::Codigo::lido(situacao) == liberado) {
        BTLIBERAR->show();
    } else if (plataforma::Codigo::lido(situacao) == naoConforme) {
        TABGERAL->setTabVisible(4, true);
        FRARECUSA->show();
        LBLFC_DT_HR_RNCP->setText(carimbo());
        services::CARREGAR_COMBO_TABELA(*CMBRECUSA, "ztr_protocolo_motivo_recusa", "RECUSA");
        TABGERAL->setTab(4);
    }
}

void DEREC_FRMPSS_RME::CMBPOSICAO_RPP_Click()
{
    trap("D-0144-00023", "CMBPOSICAO_RPP_Click", [this] {
        if (!tomarCodigo(CMBPOSICAO_RPP, "ztr_protocolo_passagem_posicao", "POSICAO_RPP", "SIT_RPP", LBLSIT_RPP))
            return;
        oferecerPosicao(LBLSIT_RPP->text(), SIT_RPP_LIBERADO, SIT_RPP_NAO_CONFORME);
    });
}

void DEREC_FRMPSS_RME::CMBPOSICAO_LDP_Click()
{
    trap("Y-200-00207", "CMBPOSICAO_LDP_Click", [this] {
        if (!tomarCodigo(CMBPOSICAO_LDP, "ztr_protocolo_destino_posicao", "POSICAO_LDP", "SIT_LDP", LBLSIT_LDP)) return;
        oferecerPosicao(LBLSIT_LDP->text(), SIT_LDP_LIBERADO, SIT_LDP_NAO_CONFORME);
    });
}

void DEREC_FRMPSS_RME::limparDeptoSetor()
{
    CMBNOME_DEPTO->setTextValue(QString());
    CMBNOME_SETOR->setTextValue(QString());
    LBLcDepto->clear();
    LBLcSetor->clear();
}

void DEREC_FRMPSS_RME::presetarDepto(Codigo depto)
{
    LBLcDepto->setText(depto.texto());
    CMBNOME_DEPTO->setTextValue(
        core::BUSCAR_TEXTO_POR_CODIGO(LBLcDepto, "sis_rs_empresa_diretoria_depto", "cDepto", "NOME_DEPTO"));
    CMBNOME_DEPTO_Click();
}

void DEREC_FRMPSS_RME::CMBDESTINO_PSS_Click()
{
    trap("D-0144-00040", "CMBDESTINO_PSS_Click", [this] {
        if (CMBDESTINO_PSS->text().isEmpty()) return;
        CMBNOME_DEPTO->setEnabled(true);
        CMBNOME_SETOR->setEnabled(true);
        limparDeptoSetor();
        tomarCodigo(CMBDESTINO_PSS, "ztr_protocolo_destino", "DESTINO_PSS", "dPSS", LBLdPSS);
        services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBNOME_DEPTO, "sis_rs_empresa_diretoria_depto", "NOME_DEPTO", "dPSS",
                                               *LBLdPSS);
        const QString prc = LBLPRC->text();
        const QString pse = LBLPSE->text();
        const QString destino = LBLdPSS->text();
        // the laboratory's department is the only one of its destination
        const auto laboratorio = [this] {
            CMBNOME_DEPTO->setEnabled(false);
            presetarDepto(CDEPTO_LABORATORIO);
        };
        if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLP) {
            if (plataforma::Codigo::lido(destino) == DPSS_ESTOQUE) presetarDepto(CDEPTO_ESTOQUE);
            else if (plataforma::Codigo::lido(destino) == DPSS_LABORATORIO) laboratorio();
            else limparDeptoSetor();
        } else if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLQ) {
            if (umDe(plataforma::Processo::lido(pse),
                     {PSE_CTRLQ_ENVIAR_CTRLP, PSE_CTRLQ_ENVIAR_ESTOQUE, PSE_CTRLQ_ENVIAR_EXPEDICAO})) {
                if (plataforma::Codigo::lido(destino) == DPSS_ESTOQUE) presetarDepto(CDEPTO_ESTOQUE);
                else limparDeptoSetor();
                CMBNOME_SETOR->setEnabled(true);
            } else if (plataforma::Processo::lido(pse) == PSE_CTRLQ_ENVIAR_LABORATORIO) {
                laboratorio();
            }
        }
        BTLIBERAR->show();
    });
}

// ---------------------------------------------------------------------------------------------
// The list: open a transfer, mark material

void DEREC_FRMPSS_RME::GRIDDADOS_Click()
{
    trap("D-0141-00080", "GRIDDADOS_Click", [this] {
        Grade& g = *GRIDDADOS;
        const int linha = g.MouseRow();
        if (linha < 1 || linha >= g.Rows() || LBLPSE->text().isEmpty()) return;
        g.setRow(linha);
        // the transfer a listed row stands for
        const LinhaNumerada* transferencia = services::grade::linhaMostrada(transferenciasMostradas, linha);
        switch (acaoDaLista()) {
            case AcaoLista::nenhuma:
                return;
            case AcaoLista::abrir:
                if (!transferencia) return;
                TXTNUMERO->setText(transferencia->numero);
                LBLRME->setText(transferencia->numero);
                escolherRegistro([this] { CONSISTE(); });
                return;
            case AcaoLista::numero:
                if (!transferencia) return;
                TXTNUMERO->setText(transferencia->numero);
                CONSISTE();
                if (G_VER != QLatin1String("VER")) INICIAR_TELA();
                return;
            case AcaoLista::marcar: {
                // the mark is the view's own state: the click turns it on or off
                services::grade::alternarMarca(g, linha, services::coluna_material::MARCA, SIM);
                BTCONFIRMAR->setVisible(
                    !services::grade::linhasMarcadas(g, services::coluna_material::MARCA, SIM).empty());
                contarMarcados();
                return;
            }
        }
    });
}

void DEREC_FRMPSS_RME::mostrarMarcarTodos(bool comLinhas)
{
    // "MARCAR TODOS" marks the rows of a list whose click marks them: beside an empty list, or
    // one whose click opens a transfer, it would mark nothing
    BTMARCAR->setVisible(comLinhas && acaoDaLista() == AcaoLista::marcar);
}

DEREC_FRMPSS_RME::AcaoLista DEREC_FRMPSS_RME::acaoDaLista() const
{
    const QString prc = LBLPRC->text();
    const QString pse = LBLPSE->text();
    // production control's receipts list transfers; its sends list the units to be marked
    if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLP)
        return umDe(plataforma::Processo::lido(pse), {PSE_CTRLP_RECEBER, PSE_CTRLP_RECEBER_RECUSADO})
                   ? AcaoLista::abrir
                   : AcaoLista::marcar;
    if (plataforma::Procedimento::lido(prc) == PRC_RME_EMBALAGEM)
        return umDe(plataforma::Processo::lido(pse), {PSE_EMBALAGEM_RECEBER, PSE_EMBALAGEM_LIBERAR_EXPEDICAO})
                   ? AcaoLista::abrir
                   : AcaoLista::nenhuma;
    if (plataforma::Procedimento::lido(prc) == PRC_RME_EXPEDICAO ||
        plataforma::Procedimento::lido(prc) == PRC_RME_FERRAMENTARIA)
        return AcaoLista::nenhuma;
    if (plataforma::Procedimento::lido(prc) == PRC_RME_ESTOQUE)
        return plataforma::Processo::lido(pse) == PSE_ESTOQUE_RECEBER ? AcaoLista::abrir : AcaoLista::nenhuma;
    if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLQ)
        return umDe(plataforma::Processo::lido(pse), {PSE_CTRLQ_RECEBER, PSE_CTRLQ_RECEBER_RECUSADO})
                   ? AcaoLista::abrir
                   : AcaoLista::marcar;
    // the laboratory's receipts list transfers (what was refused back to it too): a row is opened,
    // never marked as material of a new send
    if (plataforma::Procedimento::lido(prc) == PRC_RME_LABORATORIO)
        return umDe(plataforma::Processo::lido(pse), {PSE_LABORATORIO_RECEBER, PSE_LABORATORIO_RECEBER_RECUSADO})
                   ? AcaoLista::abrir
                   : AcaoLista::marcar;
    if (umDe(plataforma::Processo::lido(pse), {PSE_CTRLP_RECEBER_RECUSADO, PSE_ESTOQUE_RECEBER}))
        return AcaoLista::abrir;
    if (plataforma::Processo::lido(pse) == PSE_CTRLQ_RECEBER) return AcaoLista::marcar;
    if (CMBSEL->text() == QStringLiteral("EX01-RECEBER MATERIAL P/EXPEDIÇÃO")) return AcaoLista::numero;
    return AcaoLista::nenhuma;
}

void DEREC_FRMPSS_RME::contarMarcados()
{
    if (acaoDaLista() != AcaoLista::marcar) {
        LBLITENSELECIONADOS->hide();
        return;
    }
    const auto marcados = services::grade::linhasMarcadas(*GRIDDADOS, services::coluna_material::MARCA, SIM);
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") + QString::number(marcados.size()) +
                                 QStringLiteral(" Items"));
    LBLITENSELECIONADOS->show();
}

void DEREC_FRMPSS_RME::BTMARCAR_Click()
{
    trap("D-0141-00081", "BTMARCAR_Click", [this] {
        Grade& g = *GRIDDADOS;
        const bool marcar = BTMARCAR->text() == MARCAR_TODOS;
        // every unmarked row marked (or every marked one unmarked); the confirmation is offered
        // while a row is marked, also when every row was marked by hand before
        services::grade::marcarTodas(g, services::coluna_material::MARCA, SIM, marcar);
        BTCONFIRMAR->setVisible(!services::grade::linhasMarcadas(g, services::coluna_material::MARCA, SIM).empty());
        if (marcar) BTMARCAR->setText(DESMARCAR_TODOS);
        else if (BTMARCAR->text() == DESMARCAR_TODOS) BTMARCAR->setText(MARCAR_TODOS);
        contarMarcados();
    });
}

void DEREC_FRMPSS_RME::BTREIMPRIMIR_Click()
{
    trap("D-0141-00082", "BTREIMPRIMIR_Click", [this] { IMPRESSAO(); });
}

// ---------------------------------------------------------------------------------------------
// Production control's department shortcuts

void DEREC_FRMPSS_RME::escolherProcesso(plataforma::Processo pse)
{
    CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(pse.valor()));
    CMBSEL_Click();
}

void DEREC_FRMPSS_RME::BTEXPEDICAO_Click()
{
    trap("D-0141-00150", "BTEXPEDICAO_Click", [this] { escolherProcesso(PSE_CTRLP_ENVIAR_EXPEDICAO); });
}

void DEREC_FRMPSS_RME::BTESTOQUE_Click()
{
    trap("D-0141-00151", "BTESTOQUE_Click", [this] { escolherProcesso(PSE_CTRLP_ENVIAR_ESTOQUE); });
}

void DEREC_FRMPSS_RME::BTLABORATORIO_Click()
{
    trap("D-0141-00152", "BTLABORATORIO_Click", [this] { escolherProcesso(PSE_CTRLP_ENVIAR_LABORATORIO); });
}

void DEREC_FRMPSS_RME::BTCTRLQ_Click()
{
    trap("D-0141-00153", "BTCTRLQ_Click", [this] { escolherProcesso(PSE_CTRLP_ENVIAR_CTRLQ); });
}

void DEREC_FRMPSS_RME::BTFERRAMENTARIA_Click()
{
    trap("D-0141-00155", "BTFERRAMENTARIA_Click", [this] { escolherProcesso(PSE_CTRLP_ENVIAR_FERRAMENTARIA); });
}

}  // namespace receiving
