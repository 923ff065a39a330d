// The dispatch screen: the supplier with its freight defaults, the transport, the check, the
// save and its sheets, the unit lookup of the maintenance and the reversal of a dispatch.

#include "CTRLEPROD_FRMCTRLEPF_ENVIO.h"
#include "estado_envio.h"
#include "rotulos_ctrlepf.h"
#include "codigos.h"

#include "ctrlepf.h"
#include "envio_ctrlepf.h"
#include "estornos_ctrlepf.h"
#include "grade_ctrlepf.h"
#include "manutencao_ctrlepf.h"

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
            estado_.fornecedor = {};
            LBLMATRIZ->clear();
        } else {
            estado_.fornecedor = {CMBFORNECEDOR->text(), f->CRS, f->CMZ.value_or(QStringLiteral("0")), f->IDtRS,
                                  f->IDcRS};
            LBLMATRIZ->setText(f->RAZAO_SOCIAL);
            // the supplier's freight defaults, into the transport panel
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
        mostrarEstado();
        if (plataforma::Codigo::lido(estado_.fornecedor.IDcRS) == IDCRS_MATRIZ) {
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
        // the branch picker's answer, in the labels it writes for the supplier side: only a branch
        // replaces the head office; the head office alone or with its branches keeps it
        if (LBLTIPOCST_FORN->text() != QLatin1String("FILIAL")) return;
        const auto filial = plataforma::regras::inteiro(LBLcForFilial->text());
        if (!filial) return;
        const auto f = BUSCAR_FORNECEDOR_CODIGO(*filial);
        if (!f) return;
        const QString nome = LBLFORNECEDOR_FILIAL->text().isEmpty() ? f->NOME_FILIAL.value_or(f->RAZAO_SOCIAL)
                                                                    : LBLFORNECEDOR_FILIAL->text();
        estado_.fornecedor = {nome, f->CRS, f->CMZ.value_or(estado_.fornecedor.CRS), f->IDtRS, f->IDcRS};
        mostrarEstado();
        LBLMATRIZ->setText(nome);
        CMBFORNECEDOR->setTextValue(nome);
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
        painelTransporte().escolherSaida(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(
            CMBTIPO_CTRLS, QStringLiteral("derec_ctrls_idtipo"), QStringLiteral("TIPO_CTRLS"),
            QStringLiteral("IDtCTRLS"), core::Linhas::SemSituacao)));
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
        painelTransporte().pedirVolumes(*this, estado_.QTD_IPRNF);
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

bool CTRLEPROD_FRMCTRLEPF_ENVIO::consistirEnvio(const QString& palavra)
{
    trap("Y-0301-00007", "CONSISTE", [&] {
        G_VER.clear();
        tomarEscolhas();
        estado_.acao = palavra;
        const ConsistenciaEnvio c = CONSISTIR_ENVIO(estado_);
        mostrarEstado();
        if (c.aprovado()) return;
        // the list a missing choice is given back to, with the focus
        const std::pair<FaltaEnvio, Combo*> listas[] = {{FaltaEnvio::Modalidade, CMBMODALIDADE_FRETE},
                                                        {FaltaEnvio::NomeFrete, CMBNOME_FRETE},
                                                        {FaltaEnvio::TipoSaida, CMBTIPO_CTRLS}};
        const QLabel nenhum;
        switch (c.falta) {
        case FaltaEnvio::Fornecedor:
            services::AVISAR_CAMPO_OBRIGATORIO_LISTA(nenhum, nenhum, c.mensagem);
            reprovar(CMBFORNECEDOR);
            return;
        case FaltaEnvio::Itens:
            services::AVISAR_CAMPO_OBRIGATORIO(nenhum, c.mensagem);
            break;
        case FaltaEnvio::Modalidade:
        case FaltaEnvio::NomeFrete:
        case FaltaEnvio::TipoSaida:
        case FaltaEnvio::Embalagem:
        case FaltaEnvio::Volumes:
            ui::mensagem(c.mensagem, OK_SOMENTE | EXCLAMACAO, TITULO_VALIDACAO);
            for (const auto& [falta, lista] : listas)
                if (falta == c.falta) {
                    lista->setEnabled(true);
                    setTabIndex(lista, 0);
                }
            break;
        default:
            ui::mensagem(c.mensagem);
            break;
        }
        reprovar();
        if (c.falta == FaltaEnvio::Modalidade || c.falta == FaltaEnvio::VolumesRecusados)
            TABGERAL->setTab(ABA_TRANSPORTE);
    });
    return G_VER != QLatin1String("VER");
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::CONSISTE()
{
    trap("Y-0301-00007", "CONSISTE", [this] {
        G_VER.clear();
        // the frame's number lookup; a save checks through consistirEnvio with its word
        if (acaoEh("SEL")) {
            estado_.NR_OS.clear();
            mostrarEstado();
            QString numero = TXTNUMERO->text();
            const long long os = services::VALIDAR_OS_PROCESSO(
                plataforma::regras::inteiro(LBLPSE->text()).value_or(0), QStringLiteral("ORDEM DE SERVIÇO"), numero);
            if (os <= 0) {
                reprovar();
                return;
            }
            estado_.NR_OS = QString::number(os);
            mostrarEstado();
            if (!noProcesso(PSE_ESTORNAR_ENVIO)) return;
            // a dispatch is reversed while it waits for its remittance and nothing acted on any of
            // its records since: the maintenance screen's own check
            const EnvioDaOs envio = ENVIO_E_STATUS_DA_OS(os);
            if (!services::VERIFICAR_EXISTENCIA_ENVIO(envio.NR_ENVIO)) {
                reprovar();
                return;
            }
            if (!VERIFICAR_ESTORNO_CTRLEPF(PSE_ESTORNAR_ENVIO.texto(), os, envio.NR_ENVIO)) reprovar();
        }
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::ATUALIZAR_STATUS_MERIDANO()
{
    trap("Y-0301-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        const ProximoStatus proximo = STATUS_DO_ENVIO(estado_);
        if (proximo.SPS.isEmpty()) return;
        estado_.SPS_NEW.ler(proximo.SPS);
        mostrarEstado();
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
        const bool oficina = noProcesso(PSE_OFICINA);
        const QString palavra = oficina ? QStringLiteral("ENVIAR OFICINA") : QStringLiteral("AUTORIZAR RMA");
        LBLPROCESSO->setText(palavra);
        if (!consistirEnvio(palavra)) return;
        prepararOrdemCompra(true);
        ATUALIZAR_STATUS_MERIDANO();

        const EnvioCtrlepf envio = ENVIO_DO_ESTADO(estado_);
        const bool ordem = GERA_OCF(estado_);
        EnvioGravado feito;
        const bool gravado = core::PASSO_GUARDADO([&] {
            trap("Y-0301-00002", "GRAVAR_OS_CTRLEPF_ENVIO", [&] { feito = GRAVAR_ENVIO_CTRLEPF(envio); });
            estado_.NR_ENVIO = QString::number(feito.NR_ENVIO);
            mostrarEstado();
            if (ordem) gravarOrdemCompra();
        });
        if (!gravado) return;
        if (!feito.cCSF.isEmpty()) estado_.cCSF.ler(feito.cCSF);
        mostrarEstado();
        ui::mensagem(
            MSG_ENVIO_GRAVADO(feito.NR_ENVIO, estado_.SPS_NEW.texto(), ordem ? estado_.ocf.LBLOCF : QString()));

        // the sheets, on the workstation's report printer, once everything is saved
        if (oficina) {
            if (ordem) CARREGAR_GRIDCTRLEPF_ENVIO_DETALHE();
            const bool folha = CHKIMPRCTRLEXTERNO->Value() == 1;
            if (folha || ordem)
                services::SELECIONAR_IMPRESSORA(services::BUSCAR_IMPRESSORA_COMPUTADOR(
                    QStringLiteral("RELATORIO"), core::SESSAO().cCUMRD.toLongLong()));
            if (folha)
                trap("Y-0301-00012", "IMPRIMIR_ENVIO", [&] {
                    IMPRIMIR_ENVIO({estado_.NR_ENVIO, CMBFORNECEDOR->text(), REGISTROS_DO_ENVIO(feito.NR_ENVIO),
                                    ITENS_DO_ENVIO(feito.NR_ENVIO)});
                });
            if (ordem) imprimirOrdemCompra();
        }
        irPara("INICIAR");
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::prepararOrdemCompra(bool salvando)
{
    trap("Y243063", "CARREGAR_GRIDRELDADOS", [&] {
        tomarEscolhas();
        PREPARAR_OCF_DO_ESTADO(estado_, salvando);
        mostrarEstado();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::gravarOrdemCompra()
{
    trap("P029071", "GRAVAR_FIN_OCF", [&] {
        TelaOcf t = OCF_DO_ESTADO(estado_);
        GRAVAR_OCF(t);
        TOMAR_OCF(estado_, t);
        mostrarEstado();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::imprimirOrdemCompra()
{
    trap("P029093", "RELATORIO_ROCFD", [&] {
        const TelaOcf& ocf = estado_.ocf;
        FolhaOcf folha;
        folha.LBLOCF = ocf.LBLOCF;
        folha.FORNECEDOR = CMBFORNECEDOR->text();
        folha.UNIDADES = detalhe_;
        folha.LBLvOCF = ocf.LBLvOCF;
        folha.LBLITEMS = estado_.QTD_IPRNF;
        folha.LBLQTD_IPRNF = estado_.QTD_IPRNF;
        folha.LBLTIPO_OPFI = ocf.LBLTIPO_OPFI;
        folha.LBLFORMA_OPFI = ocf.LBLFORMA_OPFI;
        folha.LBLOPERACAO_FINANCEIRA = ocf.LBLOPERACAO_FINANCEIRA;
        folha.LBLPRAZO_OPFI = ocf.LBLPRAZO_OPFI;
        folha.MODALIDADE_FRETE = CMBMODALIDADE_FRETE->text();
        folha.NOME_FRETE = CMBNOME_FRETE->text();
        folha.LBLTRANSPORTADORA = estado_.transporte.TRANSPORTADORA;
        RELATORIO_ROCFD(folha);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTRMA_Click()
{
    trap("D-0157-00100", "BTRMA_Click ", [this] {
        CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PSE_RMA.valor()));
        CMBSEL_Click();
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::BTTERCZ_Click()
{
    trap("D-0157-00100", "BTTERCZ_Click ", [this] {
        CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PSE_OFICINA.valor()));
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
        if (estado_.NR_OS.isEmpty()) return;
        const std::optional<UnidadeCtrlepf> unidade = UNIDADE_CTRLEPF(estado_.NR_OS.toLongLong());
        if (!unidade) return service::RECUSAR_OS_AUSENTE();
        LBLRMR->setText(unidade->RMR);
        LBLCLIENTE->setText(unidade->RAZAO_SOCIAL);
        LBLNOMEPRODUTO->setText(unidade->NOME_PRODUTO);
        LBLPN_CLIENTE->setText(unidade->PN_CLIENTE);
        LBLCTRLINTERNO->setText(unidade->CTRL_INTERNO);
        LBLSERIE->setText(unidade->SERIE_PECA);
        LBLSERIAL_CLIENTE->setText(unidade->SERIAL_CLIENTE);
        LBLSITITEM->setText(unidade->SIT_ITEM);
        LBLPNCORRETO->setText(unidade->PN_DIVERGE);
        situacaoDoItem(*LBLSITITEM, *LBLMOSTRARPNCORRETO, *LBLPNCORRETO);
        LBLSPS->setText(unidade->STATUS.codigo);
        LBLSTATUSMERIDANO->setText(unidade->STATUS.texto);
        LBLDIAS->setText(unidade->DIAS);
        G_DIAS_DECORRIDOS = plataforma::regras::inteiro(unidade->DIAS).value_or(0);
        MOSTRAR_DADOS_CTRLEPF();
        prepararOrdemCompra(false);
    });
}

void CTRLEPROD_FRMCTRLEPF_ENVIO::MOSTRAR_DADOS_CTRLEPF()
{
    trap("Y-0301-00085", "MOSTRAR_DADOS_CTRLEPF", [this] {
        const std::optional<RegistroCtrlepf> registro = REGISTRO_CTRLEPF(estado_.NR_OS.toLongLong());
        if (!registro) return;
        const RegistroCtrlepf& r = *registro;
        estado_.NR_CTRLEPF = r.NR_CTRLEPF;
        if (r.IDtCTRLEPF) {
            estado_.IDtCTRLEPF = *r.IDtCTRLEPF;
            if (r.TIPO_CTRLEPF) LBLTIPO_CTRLEPF->setText(*r.TIPO_CTRLEPF);
        }
        estado_.cCSF.ler(r.CONTA.codigo);
        estado_.SPS_TERZ.ler(r.STATUS.codigo);
        estado_.NR_ENVIO = r.NR_ENVIO;
        estado_.fornecedor.CRS = r.FORNECEDOR.codigo;
        estado_.ocf.LBLvOCF = r.valores.vFATURA;
        mostrarEstado();
        LBLFCDTHR_CTRLEPF->setText(r.EMITIDO);
        LBLCONTA_SERFOR->setText(r.CONTA.texto);
        LBLSTATUS_TERZ->setText(r.STATUS.texto);
        LBLFCDTHR_CTRLEPF_ENVIO->setText(r.ENVIADO);
        LBLvSERV->setText(r.valores.vSERV);
        LBLvDESCONTO->setText(r.valores.vDESCONTO);
        LBLvTerz->setText(r.valores.vTERZ);
        LBLvFrete->setText(r.valores.vFRETE);
        LBLvOUTROS->setText(r.valores.vOUTROS);
        LBLvDesc->setText(r.valores.vDESC);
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
        tomarEscolhas();
        const EstadoEnvio& e = estado_;
        const QString pse = e.PSE.texto();
        const ProximoStatus volta = STATUS_DO_ESTORNO(
            pse, e.SPS_TERZ.texto(), CTRLEPF_DO_ENVIO(plataforma::regras::inteiro(e.NR_ENVIO).value_or(0)));
        if (volta.recusado()) {
            ui::mensagem(volta.recusa);
            return;
        }
        estado_.SPS_NEW.ler(volta.SPS);
        mostrarEstado();
        const DocumentoEstorno documento = DOCUMENTO_DO_ESTORNO(pse, e.NR_ENVIO, e.NR_CTRLEPF);
        const bool estornado = core::PASSO_GUARDADO([&] {
            // the record still stands where the lookup found it
            core::EXIGIR_STATUS(QStringLiteral("OS_CTRLEPF"), QStringLiteral("NR_CTRLEPF"),
                                plataforma::regras::chaveDeBusca(e.NR_CTRLEPF), QStringLiteral("SPS"),
                                plataforma::regras::chaveDeBusca(e.SPS_TERZ.texto()));
            trap("Y-0454-00042", "GRAVAR_REG_ESTORNO", [&] {
                GRAVAR_REG_ESTORNO(pse, documento, QString::number(CES), TXTJUSTIFICATIVA->text(),
                                   plataforma::regras::inteiro(e.NR_OS).value_or(0),
                                   plataforma::regras::inteiro(e.NR_ENVIO).value_or(0), {"Y-0454-00043", "Y-0454-00044"});
            });
            if (e.PSE == PSE_ESTORNAR_ENVIO)
                ESTORNAR_CTRLEPF(pse, plataforma::regras::inteiro(e.NR_OS).value_or(0), e.NR_ENVIO.toLongLong(),
                                 e.SPS_NEW.texto());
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
