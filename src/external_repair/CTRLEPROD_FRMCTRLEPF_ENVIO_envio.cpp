// The dispatch screen: the supplier with its freight defaults, the transport, the check, the
// save and its sheets, the unit lookup of the maintenance and the reversal of a dispatch.

#include "CTRLEPROD_FRMCTRLEPF_ENVIO.h"
#include "rotulos_ctrlepf.h"
#include "codigos.h"

#include "ctrlepf.h"
#include "envio_ctrlepf.h"
#include "estornos_ctrlepf.h"
#include "grade_ctrlepf.h"

#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/combos.h"
#include "services/interno.h"
#include "services/portao_os.h"
#include "services/protocolo_rmx.h"
#include "services/relatorio.h"
#include "service/orders/busca_os.h"

#include <QDate>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

namespace {

const QString TITULO_VALIDACAO = QStringLiteral("Erro de Validação - Anote o Erro .: 005");

QString ausente(const char* campo)
{
    return QStringLiteral("Informação Obrigatoria Ausente !! ") + QString::fromUtf8(campo) +
           QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Supplier

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBFORNECEDOR_Click()
{
    trap("Y-0301-00022", "CMBRAZAOSOCIAL_Click", [this] {
        if (CMBFORNECEDOR->text().isEmpty()) {
            SetFocus(CMBFORNECEDOR);
            return;
        }
        const auto f = BUSCAR_FORNECEDOR_ENVIO(CMBFORNECEDOR->text());
        for (Rotulo* r : {LBLcForFilial, LBLTIPOCST_FORN, LBLFORNECEDOR_FILIAL}) r->clear();
        if (!f) {
            // a name that is no supplier leaves no earlier supplier behind
            for (Rotulo* r : {LBLcFor, LBLIDtRSForn, LBLIDcRSForn, LBLcMZForn, LBLMATRIZ}) r->clear();
            fornecedorEscolhido_.clear();
        } else {
            fornecedorEscolhido_ = CMBFORNECEDOR->text();
            LBLcFor->setText(f->CRS);
            LBLIDtRSForn->setText(f->IDtRS);
            LBLIDcRSForn->setText(f->IDcRS);
            LBLMATRIZ->setText(f->RAZAO_SOCIAL);
            LBLcMZForn->setText(f->CMZ.value_or(QStringLiteral("0")));
            LBLMODFRETE->setText(f->ModFrete);
            CMBMODALIDADE_FRETE->setTextValue(f->MODALIDADE_FRETE);
            LBLcFRETE->setText(f->cFrete);
            CMBNOME_FRETE->setTextValue(f->NOME_FRETE);
            LBLIDtCTRLS->setText(f->IDtCTRLS);
            CMBTIPO_CTRLS->setTextValue(f->TIPO_CTRLS);
            LBLcTP->setText(f->cTP);
            LBLTRANSPORTADORA->setText(f->TRANSPORTADORA);
            LBLTTCM->setText(f->TTCM);
            CMBTIPO_COLETA->setTextValue(f->TIPO_COLETA);
        }
        if (LBLIDcRSForn->text() == IDCRS_MATRIZ) {
            G_CONTEXTO = LBLFORMULARIO->text();
            G_PROCESSO = LBLPROCESSO->text();
            abrirDialogo(*this, QStringLiteral("SIS_SUBFRMFILIAL"), LadoParte::Fornecedor);
        }
        BtSalvar->setVisible(true);
        TABGERAL->setTabVisible(ABA_TRANSPORTE, true);
        FRATRANSPORTE->setVisible(true);
        FRATRANSPORTADORA->setVisible(true);
        MOSTRAR_OBJETOS_TRANSPORTE();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::RECEBER_FILIAL_FORNECEDOR()
{
    trap("Y-0301-00022", "CMBRAZAOSOCIAL_Click", [this] {
        // only a branch replaces the head office; the head office alone or with its branches keeps it
        if (LBLTIPOCST_FORN->text() != QLatin1String("FILIAL") || LBLcForFilial->text().isEmpty()) return;
        const auto f = BUSCAR_FORNECEDOR_CODIGO(LBLcForFilial->text().toLongLong());
        if (!f) return;
        const QString matriz = LBLcFor->text();
        LBLcFor->setText(f->CRS);
        LBLIDtRSForn->setText(f->IDtRS);
        LBLIDcRSForn->setText(f->IDcRS);
        LBLcMZForn->setText(f->CMZ.value_or(matriz));
        const QString nome = LBLFORNECEDOR_FILIAL->text().isEmpty() ? f->NOME_FILIAL.value_or(f->RAZAO_SOCIAL)
                                                                    : LBLFORNECEDOR_FILIAL->text();
        LBLMATRIZ->setText(nome);
        CMBFORNECEDOR->setTextValue(nome);
        fornecedorEscolhido_ = nome;
    });
}

// ---------------------------------------------------------------------------------------------
// Transport

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBMODALIDADE_FRETE_Click()
{
    trap("Y-0301-00601", "CMBMODALIDADE_FRETE_Click", [this] {
        if (CMBMODALIDADE_FRETE->text().isEmpty()) return;
        const bool retira = painelTransporte().escolherModalidade(QString::number(
            core::BUSCAR_CODIGO_POR_TEXTO(CMBMODALIDADE_FRETE, QStringLiteral("SIS_TRANSPORTE_MODFRETE"),
                                          QStringLiteral("MODALIDADE_FRETE"), QStringLiteral("ModFrete"))));
        if (retira) {
            // the customer collects: no freight kind nor exit choice; packing and volumes stay open
            CMBNOME_FRETE->setTextValue(QString());
            CMBTIPO_CTRLS->setTextValue(QStringLiteral("CR-CLIENTE RETIRA"));
        }
        CMBTIPO_CTRLS->setEnabled(!retira);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBNOME_FRETE_Click()
{
    trap("Y-0301-00602", "CMBNOME_FRETE_Click", [this] {
        if (!codigoDaEscolha(*CMBNOME_FRETE, LBLcFRETE, "SIS_TRANSPORTE_FRETE", "NOME_FRETE", "cFRETE")) return;
        BTTRANSPORTE_Click();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTTRANSPORTE_Click()
{
    trap("Y-0301-00600", "BTTRANSPORTE_Click", [this] {
        // the freight dialog copies the dispatch's modality and payer itself and hands the
        // carrier back into LBLTRANSPORTADORA and LBLcTP
        G_CONTEXTO = LBLFORMULARIO->text();
        abrirDialogo(*this, QStringLiteral("FINANCEIRO_SUBFRMFRETE"));
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBTIPO_CTRLS_Click()
{
    trap("Y-0301-00603", "CMBTIPO_CTRLS_Click", [this] {
        if (CMBTIPO_CTRLS->text().isEmpty()) return;
        painelTransporte().escolherSaida(
            QString::number(core::BUSCAR_CODIGO_POR_TEXTO(CMBTIPO_CTRLS, QStringLiteral("derec_ctrls_idtipo"),
                                                          QStringLiteral("TIPO_CTRLS"), QStringLiteral("IDtCTRLS"))));
        LBLIDtCTRLS->setVisible(true);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBTIPO_COLETA_Click()
{
    trap("Y-0301-00604", "CMBTIPO_COLETA_Click ",
         [this] { codigoDaEscolha(*CMBTIPO_COLETA, LBLTTCM, "DEREC_CTRLS_TTCM", "TIPO_COLETA", "TTCM"); });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBTIPO_EMB_Click()
{
    trap("Y-0301-00605", "CMBTIPO_EMB_Click ", [this] {
        if (!codigoDaEscolha(*CMBTIPO_EMB, LBLIDtEMB, "derec_embalagem_idtipo", "TIPO_EMB", "IDtEMB")) return;
        painelTransporte().pedirVolumes(*this, LBLQTD_IPRNF->text());
    });
}

dialogs::PainelTransporte CTRLEPROD_FRMCTRLEPF_ENVIO::painelTransporte()
{
    return {FRATRANSPORTADORA, FRACOLETA, LBLMODFRETE, LBLcFRETE,     LBLIDtCTRLS,   LBLTRANSPORTADORA, LBLcTP,
            LBLMFRETE,         LBLTTCM,   LBLIDtEMB,   CMBNOME_FRETE, CMBTIPO_CTRLS, CMBTIPO_COLETA,    TXTQTD_VOL};
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::MOSTRAR_OBJETOS_TRANSPORTE()
{
    trap("Y-0301-00608", "MOSTRAR_OBJETOS_TRANSPORTE", [this] {
        FRATRANSPORTE->setVisible(true);
        FRACOLETA->setVisible(false);
        if (LBLMODFRETE->text().isEmpty()) return;
        if (painelTransporte().mostrarTransportadora()) return;
        // no transport group is named for a dispatch: the volume grid shows its header
        AJUSTAR_GRIDESPECIEVOL();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::AJUSTAR_GRIDESPECIEVOL()
{
    trap("Y-0301-00609", "AJUSTAR_GRIDESPECIEVOL", [this] {
        LEIAUTE_GRADE(*GRIDESPECIEVOL, {{"ID-VOL", 750, 4},
                                        {"ID Transp", 1200, 4},
                                        {"QTDE", 900, 4},
                                        {"ESPECIE", 2500, 4},
                                        {"MARCA", 1500, 4},
                                        {"NUMERO", 1500, 4},
                                        {"PESO LIQUIDO", 1500, 4},
                                        {"PESO BRUTO", 1500, 4}});
    });
}

// ---------------------------------------------------------------------------------------------
// Check and status

void CTRLEPROD_FRMCTRLEPF_ENVIO::reprovar(QWidget* foco)
{
    G_VER = QStringLiteral("VER");
    if (foco) SetFocus(foco);
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CONSISTE()
{
    trap("Y-0301-00007", "CONSISTE", [this] {
        G_VER.clear();
        // an RMA goes out as an outsourcing does: to the supplier chosen, with its transport, the
        // units under the RMA's account (the supplier's warranty: no contract, nothing to pay)
        const bool rma = acaoEh("AUTORIZAR RMA");
        if (acaoEh("ENVIAR OFICINA") || rma) {
            LBLcCSF->clear();
            OCF_CONFIGURADO.clear();
            // a supplier typed over the chosen one is no supplier
            if (CMBFORNECEDOR->text() != fornecedorEscolhido_) {
                for (Rotulo* r : {LBLcFor, LBLIDtRSForn, LBLIDcRSForn, LBLcMZForn}) r->clear();
            }
            if (!services::AVISAR_CAMPO_OBRIGATORIO_LISTA(*CMBFORNECEDOR, *LBLcFor,
                                                          QStringLiteral("Nome do Fornecedor de Serviço"))) {
                reprovar(CMBFORNECEDOR);
                return;
            }
            if (marcadas() == 0) {
                const QLabel nenhum;
                services::AVISAR_CAMPO_OBRIGATORIO(nenhum, QStringLiteral("Itens do Envio"));
                reprovar();
                return;
            }
            if (rma) {
                LBLcCSF->setText(CONTA_RMA.texto());
            } else if (LBLIDtCTRLEPF->text() != TIPO_GARANTIA_TERCERIZACAO) {
                OCF_CONFIGURADO = core::BUSCAR_CONFIGURACAO_TEXTO(QStringLiteral("confmrd_financeiro"),
                                                                  QStringLiteral("CTRLEPF_OCF"), core::SESSAO().crss());
                for (const UnidadeAEnviar& unidade : unidadesMarcadas()) {
                    LBLOS->setText(unidade.NR_OS);
                    LBLCODPROD->setText(unidade.CODPROD);
                    LBLcCSF->setText(CONTA_DA_UNIDADE(LBLIDtCTRLEPF->text(), LBLCODPROD->text().toLongLong(),
                                                      LBLcFor->text().toLongLong(), LBLcMZForn->text().toLongLong(),
                                                      LBLcCSF->text()));
                    if (LBLcCSF->text() != CONTA_COM_CONTRATO) {
                        // an outsourced unit goes only to a supplier whose contract prices its
                        // product: the message says which of the two is missing
                        ui::mensagem(LBLIDtCTRLEPF->text() == TIPO_TERCERIZACAO
                                         ? RECUSA_SEM_CONTRATO(LBLCODPROD->text().toLongLong(),
                                                               LBLcFor->text().toLongLong(),
                                                               LBLcMZForn->text().toLongLong(), LBLOS->text(),
                                                               unidade.NOME_PRODUTO, CMBFORNECEDOR->text())
                                         : QStringLiteral("Selecione Items de Mesmo cCSF ,Para a Correta Geração "));
                        reprovar();
                        return;
                    }
                }
            }
            const bool retira = LBLMODFRETE->text() == MODFRETE_SEM_FRETE;
            const auto falta = [this](const char* campo, Combo* combo) {
                ui::mensagem(ausente(campo), OK_SOMENTE | EXCLAMACAO, TITULO_VALIDACAO);
                if (combo) {
                    combo->setEnabled(true);
                    setTabIndex(combo, 0);
                }
                reprovar();
            };
            if (CMBMODALIDADE_FRETE->text().isEmpty() || LBLMODFRETE->text().isEmpty()) {
                falta("Modalidade de Frete", CMBMODALIDADE_FRETE);
                TABGERAL->setTab(ABA_TRANSPORTE);
                return;
            }
            if (!retira && (CMBNOME_FRETE->text().isEmpty() || LBLcFRETE->text().isEmpty())) {
                falta("Nome do Frete", CMBNOME_FRETE);
                return;
            }
            if (CMBTIPO_CTRLS->text().isEmpty() || LBLIDtCTRLS->text().isEmpty()) {
                falta("Tipo de Ctrle de Saida", CMBTIPO_CTRLS);
                return;
            }
            if (LBLIDtEMB->text().isEmpty()) {
                falta("Tipo de Embalagem", nullptr);
                return;
            }
            if (TXTQTD_VOL->text().isEmpty()) {
                falta("Qtde de Volume", nullptr);
                return;
            }
            if (const QString volumes =
                    RECUSA_VOLUMES(LBLIDtEMB->text(), CMBTIPO_EMB->text(), TXTQTD_VOL->text(), LBLQTD_IPRNF->text());
                !volumes.isEmpty()) {
                ui::mensagem(volumes);
                reprovar();
                TABGERAL->setTab(ABA_TRANSPORTE);
                return;
            }
            if (!retira && LBLcTP->text().isEmpty()) {
                ui::mensagem(QStringLiteral("POR FAVOR INFORME O TRANSPORTADOR"));
                reprovar();
            }
            return;
        }
        if (acaoEh("SEL")) {
            LBLOS->clear();
            QString numero = TXTNUMERO->text();
            const long long os =
                services::VALIDAR_OS_PROCESSO(LBLPSE->text().toLongLong(), QStringLiteral("ORDEM DE SERVIÇO"), numero);
            if (os <= 0) {
                reprovar();
                return;
            }
            LBLOS->setText(QString::number(os));
            if (LBLPSE->text() != PSE_ESTORNAR_ENVIO) return;
            // a dispatch is reversed while it waits for its remittance
            const EnvioDaOs envio = ENVIO_E_STATUS_DA_OS(os);
            if (!services::VERIFICAR_EXISTENCIA_ENVIO(envio.NR_ENVIO)) {
                reprovar();
                return;
            }
            if (envio.SPS != SPS_ENVIADO && envio.SPS != SPS_ENVIADO_COM_ORDEM) {
                ui::mensagem(QStringLiteral("ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA ESTORNO DO PROCESSO ,POR "
                                            "FAVOR VERIFIQUE O STATUS > ") +
                             envio.STATUS);
                reprovar();
            }
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::ATUALIZAR_STATUS_MERIDANO()
{
    trap("Y-0301-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        // 770 only when the purchase order is written: a contract supplier under the switch
        const bool ordem = GERAR_OCF(telaOcf());
        const ProximoStatus proximo =
            STATUS_ENVIO(acao(), LBLcCSF->text(), ordem ? QStringLiteral("S") : QStringLiteral("N"));
        if (!proximo.SPS.isEmpty()) LBLSPS_NEW->setText(proximo.SPS);
    });
}

// ---------------------------------------------------------------------------------------------
// Buttons and the save

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTENVIAR_Click()
{
    trap("Y-0301-00010", "BTENVIAR_Click", [this] { irPara("ENVIAR"); });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BtSalvar_Click()
{
    trap("Y-0301-00103", "BtSalvar_Click", [this] {
        const bool oficina = LBLPSE->text() == PSE_OFICINA;
        LBLPROCESSO->setText(oficina ? QStringLiteral("ENVIAR OFICINA") : QStringLiteral("AUTORIZAR RMA"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        prepararOrdemCompra(true);
        ATUALIZAR_STATUS_MERIDANO();

        EnvioCtrlepf envio;
        envio.lote = {LBLIDtCTRLEPF->text(), LBLSIT_ECTRLEPF->text(), LBLIDtRSForn->text(), LBLcFor->text(),
                      LBLcMZForn->text(),    LBLMODFRETE->text(),     LBLcFRETE->text(),    LBLcTP->text(),
                      LBLIDtCTRLS->text(),   LBLIDtEMB->text(),       TXTQTD_VOL->text(),   LBLTTCM->text(),
                      LBLSPS_NEW->text(),    TXTOBS_EM->text()};
        envio.NR_CTRATO = LBLNR_CTRATO->text();
        envio.RMA = !oficina;
        for (const UnidadeAEnviar& u : unidadesMarcadas())
            envio.unidades.push_back({u.NR_CTRLEPF.toLongLong(), u.NR_OS.toLongLong(), u.CODPROD.toLongLong()});
        const bool ordem = GERAR_OCF(telaOcf());
        EnvioGravado feito;
        const bool gravado = core::PASSO_GUARDADO([&] {
            trap("Y-0301-00002", "GRAVAR_OS_CTRLEPF_ENVIO", [&] { feito = GRAVAR_ENVIO_CTRLEPF(envio); });
            LBLNR_ENVIO->setText(QString::number(feito.NR_ENVIO));
            if (ordem) gravarOrdemCompra();
        });
        if (!gravado) return;
        if (!feito.cCSF.isEmpty()) LBLcCSF->setText(feito.cCSF);
        ui::mensagem(MSG_ENVIO_GRAVADO(feito.NR_ENVIO, LBLSPS_NEW->text(),
                                       ordem ? legenda(QStringLiteral("LBLOCF")) : QString()));

        // the sheets, on the workstation's report printer, once everything is saved
        if (oficina) {
            if (ordem) CARREGAR_GRIDCTRLEPF_ENVIO_DETALHE();
            const bool folha = CHKIMPRCTRLEXTERNO->Value() == 1;
            if (folha || ordem)
                services::SELECIONAR_IMPRESSORA(services::BUSCAR_IMPRESSORA_COMPUTADOR(
                    QStringLiteral("RELATORIO"), core::SESSAO().cCUMRD.toLongLong()));
            if (folha)
                trap("Y-0301-00012", "IMPRIMIR_ENVIO", [&] {
                    IMPRIMIR_ENVIO({LBLNR_ENVIO->text(), CMBFORNECEDOR->text(), REGISTROS_DO_ENVIO(feito.NR_ENVIO),
                                    ITENS_DO_ENVIO(feito.NR_ENVIO)});
                });
            if (ordem) imprimirOrdemCompra();
        }
        irPara("INICIAR");
    });
}

namespace {

// The screen's labels behind the purchase order, by name.
const std::pair<const char*, QString TelaOcf::*> CAMPOS_OCF[] = {
    {"LBLPSE", &TelaOcf::LBLPSE},
    {"LBLcCSF", &TelaOcf::LBLcCSF},
    {"LBLcFor", &TelaOcf::LBLcFor},
    {"LBLcMZForn", &TelaOcf::LBLcMZForn},
    {"LBLIDtRSForn", &TelaOcf::LBLIDtRSForn},
    {"LBLMODFRETE", &TelaOcf::LBLMODFRETE},
    {"LBLcFRETE", &TelaOcf::LBLcFRETE},
    {"LBLcTP", &TelaOcf::LBLcTP},
    {"LBLSPS_NEW", &TelaOcf::LBLSPS_NEW},
    {"LBLNR_ENVIO", &TelaOcf::LBLNR_ENVIO},
    {"LBLDTVALOC", &TelaOcf::LBLDTVALOC},
    {"LBLcMO", &TelaOcf::LBLcMO},
    {"LBLCFMO", &TelaOcf::LBLCFMO},
    {"LBLOS", &TelaOcf::LBLOS},
    {"LBLCODPROD", &TelaOcf::LBLCODPROD},
    {"LBLvOCF", &TelaOcf::LBLvOCF},
    {"LBLNR_CTRATO", &TelaOcf::LBLNR_CTRATO},
    {"LBLTOpfi", &TelaOcf::LBLTOpfi},
    {"LBLTIPO_OPFI", &TelaOcf::LBLTIPO_OPFI},
    {"LBLfOpfi", &TelaOcf::LBLfOpfi},
    {"LBLFORMA_OPFI", &TelaOcf::LBLFORMA_OPFI},
    {"LBLOpfi", &TelaOcf::LBLOpfi},
    {"LBLOPERACAO_FINANCEIRA", &TelaOcf::LBLOPERACAO_FINANCEIRA},
    {"LBLTPAR", &TelaOcf::LBLTPAR},
    {"LBLpOPFI", &TelaOcf::LBLpOPFI},
    {"LBLPRAZO_OPFI", &TelaOcf::LBLPRAZO_OPFI},
    {"LBLNR_OCF", &TelaOcf::LBLNR_OCF},
    {"LBLOCF", &TelaOcf::LBLOCF},
    {"LBLvPARCELA", &TelaOcf::LBLvPARCELA},
    {"LBLDT_VCTO", &TelaOcf::LBLDT_VCTO},
};

// What a save works out anew: the contract, its terms, the order and its instalment.
const char* const CAMPOS_OCF_DA_GRAVACAO[] = {
    "LBLNR_CTRATO", "LBLTOpfi", "LBLTIPO_OPFI",  "LBLfOpfi",  "LBLFORMA_OPFI", "LBLOpfi", "LBLOPERACAO_FINANCEIRA",
    "LBLTPAR",      "LBLpOPFI", "LBLPRAZO_OPFI", "LBLNR_OCF", "LBLOCF",        "LBLvOCF", "LBLvPARCELA",
    "LBLDT_VCTO"};

}  // namespace

TelaOcf CTRLEPROD_FRMCTRLEPF_ENVIO::telaOcf() const
{
    TelaOcf t;
    t.OCF_CONFIGURADO = OCF_CONFIGURADO;
    for (const auto& [nome, membro] : CAMPOS_OCF) t.*membro = legenda(QString::fromLatin1(nome));
    return t;
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::copiarOcf(const TelaOcf& ocf)
{
    for (const auto& [nome, membro] : CAMPOS_OCF) definirLegenda(QString::fromLatin1(nome), ocf.*membro);
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::prepararOrdemCompra(bool salvando)
{
    trap("Y243063", "CARREGAR_GRIDRELDADOS", [&] {
        if (salvando)
            for (const char* nome : CAMPOS_OCF_DA_GRAVACAO) definirLegenda(QString::fromLatin1(nome), QString());
        TelaOcf t = telaOcf();
        PREPARAR_OCF(t, unidadesMarcadas());
        copiarOcf(t);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::gravarOrdemCompra()
{
    trap("Y-0301-00061", "GRAVAR_FIN_OCF", [&] {
        TelaOcf t = telaOcf();
        GRAVAR_OCF(t);
        copiarOcf(t);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::imprimirOrdemCompra()
{
    trap("Y-0301-00064", "RELATORIO_ROCFD", [&] {
        FolhaOcf folha;
        folha.LBLOCF = legenda(QStringLiteral("LBLOCF"));
        folha.FORNECEDOR = CMBFORNECEDOR->text();
        folha.UNIDADES = detalhe_;
        folha.LBLvOCF = LBLvOCF->text();
        folha.LBLITEMS = LBLITEMS->text();
        folha.LBLQTD_IPRNF = LBLQTD_IPRNF->text();
        folha.LBLTIPO_OPFI = legenda(QStringLiteral("LBLTIPO_OPFI"));
        folha.LBLFORMA_OPFI = legenda(QStringLiteral("LBLFORMA_OPFI"));
        folha.LBLOPERACAO_FINANCEIRA = legenda(QStringLiteral("LBLOPERACAO_FINANCEIRA"));
        folha.LBLPRAZO_OPFI = legenda(QStringLiteral("LBLPRAZO_OPFI"));
        folha.MODALIDADE_FRETE = CMBMODALIDADE_FRETE->text();
        folha.NOME_FRETE = CMBNOME_FRETE->text();
        folha.LBLTRANSPORTADORA = LBLTRANSPORTADORA->text();
        RELATORIO_ROCFD(folha);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTRMA_Click()
{
    trap("D-0157-00100", "BTRMA_Click ", [this] {
        CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PSE_RMA));
        CMBSEL_Click();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTTERCZ_Click()
{
    trap("D-0157-00100", "BTTERCZ_Click ", [this] {
        CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PSE_OFICINA));
        CMBSEL_Click();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTCANCELAR_Click()
{
    trap("Y-0301-00101", "BTCancelar_Click", [this] { irPara("INICIAR"); });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BtSair_Click()
{
    trap("Y-0301-00102", "BtSair_Click", [this] { Unload(); });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTAJUDA_Click()
{
    trap("Y-0301-00100", "BTAJUDA_Click", [] { Registro::telaPorNome(QStringLiteral("SIS_FRMAJUDA")).Show(true); });
}

// ---------------------------------------------------------------------------------------------
// Unit lookup

void CTRLEPROD_FRMCTRLEPF_ENVIO::TXTNUMERO_KeyPress(int& KeyAscii)
{
    teclaNumero("Y-0416-00066", KeyAscii, *TXTNUMERO);
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::MOSTRAR_DADOS()
{
    trap("Y-0301-00012", "MOSTRAR_DADOS", [this] {
        if (LBLOS->text().isEmpty()) return;
        const std::optional<UnidadeCtrlepf> unidade = UNIDADE_CTRLEPF(LBLOS->text().toLongLong());
        if (!unidade) return service::RECUSAR_OS_AUSENTE();
        LBLRMR->setText(unidade->RMR);
        LBLCLIENTE->setText(unidade->RAZAO_SOCIAL);
        LBLNOMEPRODUTO->setText(unidade->NOME_PRODUTO);
        LBLPN_CLIENTE->setText(unidade->PN_CLIENTE);
        LBLCTRLINTERNO->setText(unidade->CTRL_INTERNO);
        LBLSERIE->setText(unidade->SERIE_PECA);
        LBLSERIAL_CLIENTE->setText(unidade->SERIAL_CLIENTE);
        LBLSITITEM->setText(unidade->SIT_ITEM);
        LBLSPS->setText(unidade->STATUS.codigo);
        LBLSTATUSMERIDANO->setText(unidade->STATUS.texto);
        LBLDIAS->setText(unidade->DIAS);
        MOSTRAR_DADOS_CTRLEPF();
        prepararOrdemCompra(false);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::MOSTRAR_DADOS_CTRLEPF()
{
    trap("Y-0301-00085", "MOSTRAR_DADOS_CTRLEPF", [this] {
        const std::optional<RegistroCtrlepf> registro = REGISTRO_CTRLEPF(LBLOS->text().toLongLong());
        if (!registro) return;
        const RegistroCtrlepf& r = *registro;
        LBLNR_CTRLEPF->setText(r.NR_CTRLEPF);
        if (r.IDtCTRLEPF) {
            LBLIDtCTRLEPF->setText(*r.IDtCTRLEPF);
            if (r.TIPO_CTRLEPF) LBLTIPO_CTRLEPF->setText(*r.TIPO_CTRLEPF);
        }
        LBLFCDTHR_CTRLEPF->setText(r.EMITIDO);
        LBLcCSF->setText(r.CONTA.codigo);
        LBLCONTA_SERFOR->setText(r.CONTA.texto);
        LBLSPS_TERZ->setText(r.STATUS.codigo);
        LBLSTATUS_TERZ->setText(r.STATUS.texto);
        LBLNR_ENVIO->setText(r.NR_ENVIO);
        LBLFCDTHR_CTRLEPF_ENVIO->setText(r.ENVIADO);
        LBLcFor->setText(r.FORNECEDOR.codigo);
        LBLvSERV->setText(r.valores.vSERV);
        LBLvDESCONTO->setText(r.valores.vDESCONTO);
        LBLvTerz->setText(r.valores.vTERZ);
        LBLvFrete->setText(r.valores.vFRETE);
        LBLvOUTROS->setText(r.valores.vOUTROS);
        LBLvDesc->setText(r.valores.vDESC);
        LBLvOCF->setText(r.valores.vFATURA);
    });
}

// ---------------------------------------------------------------------------------------------
// Reversal

void CTRLEPROD_FRMCTRLEPF_ENVIO::CMBJUSTIFICATIVA_Click()
{
    trap("Y-0454-00046", "CMBJUSTIFICATIVA_Click", [this] {
        if (CMBJUSTIFICATIVA->text().isEmpty()) return;
        CES = core::BUSCAR_CODIGO_POR_TEXTO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                            QStringLiteral("CES"));
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CHKESTORNO_Click()
{
    marcarEstorno("Y-0454-00045", *CHKESTORNO, BTESTORNAR);
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTESTORNAR_Click()
{
    trap("Y-0304-00011", "BTESTORNAR_Click", [this] {
        if (!estornoConsistido()) return;
        const QString pse = LBLPSE->text();
        const ProximoStatus volta = STATUS_DO_ESTORNO(pse, LBLSPS_TERZ->text());
        if (volta.recusado()) {
            ui::mensagem(volta.recusa);
            return;
        }
        LBLSPS_NEW->setText(volta.SPS);
        const DocumentoEstorno documento = DOCUMENTO_DO_ESTORNO(pse, LBLNR_ENVIO->text(), LBLNR_CTRLEPF->text());
        const bool estornado = core::PASSO_GUARDADO([&] {
            // the record still stands where the lookup found it
            core::EXIGIR_STATUS(QStringLiteral("OS_CTRLEPF"), QStringLiteral("NR_CTRLEPF"),
                                plataforma::regras::chaveDeBusca(LBLNR_CTRLEPF->text()), QStringLiteral("SPS"),
                                plataforma::regras::chaveDeBusca(LBLSPS_TERZ->text()));
            trap("Y-0454-00042", "GRAVAR_REG_ESTORNO", [&] {
                GRAVAR_REG_ESTORNO(pse, documento.CTRL, documento.NR_CTRL, QString::number(CES),
                                   TXTJUSTIFICATIVA->text(), LBLNR_CTRLEPF->text());
            });
            if (pse == PSE_ESTORNAR_ENVIO)
                trap("Y-0304-00037", "ESTORNAR_ENVIO",
                     [&] { ESTORNAR_ENVIO(LBLNR_ENVIO->text().toLongLong(), LBLSPS_NEW->text()); });
        });
        if (estornado) ui::mensagem(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
        BTCANCELAR_Click();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTREIMPRIMIR_Click()
{
    trap("Y-0454-00048", "BTREIMPRIMIR_Click", [this] { BTCANCELAR_Click(); });
}

}  // namespace external_repair
