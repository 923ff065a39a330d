// The lists of choices of the internal transfer screen and what it shows for each action word,
// mode and process.

#include "DEREC_FRMPSS_RME.h"
#include "codigos.h"

#include "comum.h"
#include "listas_rme.h"

#include "services/ajuda_modo.h"
#include "services/combos.h"
#include "services/interno.h"

#include "core/consultas.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <map>

using namespace plataforma;
using namespace plataforma::ui;

namespace receiving {

namespace {

using plataforma::umDe;
using plataforma::texto::umDe;

const char* const SELECIONE = "SELECIONE UMA DAS OPÇOES";
// the release of a transfer in hand: the position given on the page the step shows, then "Liberar"
const char* const AJUDA_LIBERAR_DESTINO = "SELECIONE A POSIÇÃO NA ABA DESTINO E TECLE LIBERAR";
const char* const AJUDA_LIBERAR_PASSAGEM = "SELECIONE A POSIÇÃO NA ABA PASSAGEM E TECLE LIBERAR";
const char* const TIPO_TERCERIZAR = "25-ORDEM DE SERVIÇO -P/TERCERIZAR CTRLEPF";
// the transfer the right-click modes (reversal, maintenance, reprint) work on; the help line has
// room for the mode and its choice only
constexpr services::DocumentoDosModos MODOS_RME{"RME", "NUMERO DO RME", "DO RME", nullptr};

}  // namespace

void DEREC_FRMPSS_RME::CARREGAR_COMBO()
{
    trap("D-0141-00004", "CARREGAR_COMBO", [this] {
        const QString processo = LBLPROCESSO->text();
        const QString prc = LBLPRC->text();
        const QString pse = LBLPSE->text();
        if (processo == QLatin1String("INFORMAR")) {
            paineis->oferecerTipos({"CLIENTE", "EMPRESA", "FORNECEDOR"}, "CLIENTE");
            listaFixa(*CMBORDENAR, {"Rmr", "Data de Emissão", "Razão Social", "Nr Protocolo"}, "Nr Protocolo");
            paineis->oferecerColunas({"Data Emissão", "Data NFE"}, "Data Emissão");
            const auto setores = [this](Rotulo* departamento) {
                services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBNOME_SETOR_CSTA, "sis_rs_empresa_diretoria_depto_setor",
                                                       "NOME_SETOR", "cDepto", *departamento);
            };
            if (umDe(plataforma::Procedimento::lido(prc), {PRC_RME_CTRLQ, PRC_RME_LABORATORIO})) {
                LBLcDepto_csta->setText(CDEPTO_LABORATORIO.texto());
                setores(LBLcDepto_csta);
            }
            if (umDe(plataforma::Procedimento::lido(prc),
                     {PRC_RME_CTRLP, PRC_RME_EXPEDICAO, PRC_RME_ESTOQUE, PRC_RME_CTRLQ, PRC_RME_LABORATORIO,
                      PRC_RME_FERRAMENTARIA})) {
                const TiposDoProcessoRme tipos = TIPOS_DO_PROCESSO_RME(prc, pse);
                if (tipos.flag.isEmpty() && !tipos.destino.isEmpty()) {
                    services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBTIPO_RME, "derec_rme_idtipo", "TIPO_RME", "DESTINO",
                                                          tipos.destino);
                } else if (!tipos.flag.isEmpty()) {
                    services::CARREGAR_COMBO_FILTRO_DESTINO(*CMBTIPO_RME, "derec_rme_idtipo", "TIPO_RME", tipos.flag,
                                                            "S", tipos.destino);
                    if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLQ &&
                        plataforma::Processo::lido(pse) == PSE_CTRLQ_ENVIAR_ESTOQUE) {
                        LBLcDepto->setText(CDEPTO_CTRLP.texto());
                        setores(LBLcDepto);
                    }
                }
            } else if (plataforma::Procedimento::lido(prc) == PRC_RME_EMBALAGEM &&
                       umDe(plataforma::Processo::lido(pse),
                            {PSE_EMBALAGEM_RECEBER, PSE_EMBALAGEM_LIBERAR_EXPEDICAO, PSE_EMBALAGEM_INFORMAR_VOLUMES})) {
                services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBTIPO_RME, "derec_rme_idtipo", "TIPO_RME", "PASSAGEM",
                                                      TIPOS_DO_PROCESSO_RME(prc, pse).passagem);
            }
            return;
        }
        if (processo != QLatin1String("CONFIRMAR") && processo != QLatin1String("SEL")) return;
        if (umDe(plataforma::Processo::lido(pse),
                 {PSE_CTRLP_RECEBER, PSE_EXPEDICAO_RECEBER, PSE_ESTOQUE_RECEBER, PSE_LABORATORIO_RECEBER,
                  PSE_FERRAMENTARIA_RECEBER, PSE_CTRLQ_RECEBER}))
            services::CARREGAR_COMBO_TABELA(*CMBPOSICAO_LDP, "ztr_protocolo_destino_posicao", "POSICAO_LDP");
        else if (plataforma::Processo::lido(pse) == PSE_EMBALAGEM_RECEBER)
            services::CARREGAR_COMBO_TABELA(*CMBPOSICAO_RPP, "ztr_protocolo_passagem_posicao", "POSICAO_RPP");
        else if (umDe(plataforma::Processo::lido(pse),
                      {PSE_CTRLP_RECEBER_RECUSADO, PSE_EMBALAGEM_RECEBER_RECUSADO, PSE_EXPEDICAO_RECEBER_RECUSADO,
                       PSE_ESTOQUE_RECEBER_RECUSADO, PSE_LABORATORIO_RECEBER_RECUSADO,
                       PSE_FERRAMENTARIA_RECEBER_RECUSADO, PSE_CTRLQ_RECEBER_RECUSADO}))
            services::CARREGAR_COMBO_TABELA(*CMBPOSICAO_PSS_LNCP, "ztr_protocolo_posicao_lncp", "POSICAO_PSS_LNCP");
        else if (plataforma::Procedimento::lido(prc) == PRC_RME_MANUTENCAO)
            services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBJUSTIFICATIVA, "ZTR_ESTORNO", "STATUS", "PSE", *LBLPSE);
        else {
            services::CARREGAR_COMBO_TABELA(*CMBTIPO_ENTREGA, "ztr_protocolo_envio_tipoentrega", "TIPO_ENTREGA");
            services::CARREGAR_COMBO_TABELA(*CMBTIPO_ENVIO, "ztr_protocolo_envio", "TIPO_ENVIO");
        }
    });
}

void DEREC_FRMPSS_RME::MOSTRAR_OBJETOS()
{
    trap("D-0141-00006", "MOSTRAR_OBJETOS", [this] {
        MOSTRAR_BOTOES();

        // the reset: every page hidden with its frames
        FRAOPCAO->hide();
        CMBSEL->setEnabled(true);
        TABGERAL->hide();
        TABGERAL->show();
        for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible(i, false);
        TABPASSAGEM->hide();
        for (int i = 0; i < TABPASSAGEM->Tabs(); ++i) TABPASSAGEM->setTabVisible(i, false);
        for (QWidget* m : std::initializer_list<QWidget*>{FRAPRENOTA_RME,
                                                          FRAENVIO_DETALHE,
                                                          LBLMSG_ENVIO,
                                                          FRADEPTO_SETOR,
                                                          FRAPRODUTOS,
                                                          FRARECUSA,
                                                          FRAPRENOTA_PASSAGEM,
                                                          FRAPRENOTA_PASSAGEM_RECEBER_OK,
                                                          FRAPRENOTA_DESTINO,
                                                          FRASTATUS_MERIDANO,
                                                          FRARESULTADO,
                                                          FRAESTORNAR,
                                                          FRAPESQUISA,
                                                          FRARAZAOSOCIAL,
                                                          FRAMOSTRARRS,
                                                          FRANOTAENTRADA,
                                                          FRANOTAENTRADA_SELECIONADA,
                                                          FRAIDPROD,
                                                          FRAPRODUTO,
                                                          FRAPRODUTO_SELECIONADO})
            m->hide();

        const QString processo = LBLPROCESSO->text();
        const QString prc = LBLPRC->text();
        const QString pse = LBLPSE->text();

        if (processo == QLatin1String("INICIAR")) {
            FRAOPCAO->show();
            if (plataforma::Procedimento::lido(prc) == PRC_RME_DETALHE) {
                // the detail mode goes on at once to its search
                LBLPSE->setText(PSE_RME_DETALHAR.texto());
                CMBSEL->setTextValue(core::BUSCAR_SELECAO_POR_PSE(PSE_RME_DETALHAR.valor()));
                CMBSEL_Click();
                return;
            }
            // a mode the right-click menu chose says so: its list alone would change without a sign
            const QString modo = services::AJUDA_MODO_MENU(CONTEXTO_TELA, MODOS_RME);
            LBLAJUDA->setText(modo.isEmpty() ? QString::fromUtf8(SELECIONE) : modo);
            mostrarAba(TABGERAL, 7, {FRARESULTADO});
            CARREGAR_GRIDFLUXO_TRABALHO();
            TABGERAL->setTab(7);
            return;
        }

        if (processo == QLatin1String("INFORMAR")) {
            FRAOPCAO->show();
            CMBTIPO_RME->show();
            LBLAJUDA->show();
            if (plataforma::Processo::lido(pse) != PSE_RME_DETALHAR) {
                mostrarAba(TABGERAL, 7, {FRARESULTADO});
                // the type preset of a send (none: the type as it stands), with the type's caption
                // from the type table
                const std::optional<long long> preset = TIPO_DA_LISTA_RME(prc, pse);
                const auto tipo = [this](std::optional<long long> codigo) {
                    if (codigo) LBLIDtRME->setText(QString::number(*codigo));
                    CMBTIPO_RME->setTextValue(textoDoCodigo(LBLIDtRME, "derec_rme_idtipo", "IDtRME", "TIPO_RME"));
                };
                if (LISTA_DE_TRANSFERENCIAS_RME(pse)) {
                    // a list of transfers starts with no type: the type a send chosen before
                    // preset (hidden behind the emptied type list) would leave this list empty
                    LBLIDtRME->clear();
                    CMBTIPO_RME->setTextValue(QString());
                    CARREGAR_GRIDRME();
                } else {
                    // the type a send's new transfer starts from
                    if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLP) {
                        // production control's sends list the units of their type
                        if (preset) tipo(preset);
                    } else if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLQ) {
                        if (umDe(plataforma::Processo::lido(pse),
                                 {PSE_CTRLQ_ENVIAR_ESTOQUE, PSE_CTRLQ_ENVIAR_EXPEDICAO}))
                            LBLAJUDA->setText(QStringLiteral("Selecione os Itens Que Deseja Enviar "));
                        else if (plataforma::Processo::lido(pse) == PSE_CTRLQ_ATUALIZAR_ESTOQUE) {
                            if (preset) LBLIDtRME->setText(QString::number(*preset));
                        } else {
                            tipo(preset);
                        }
                    } else if (plataforma::Procedimento::lido(prc) == PRC_RME_LABORATORIO &&
                               plataforma::Processo::lido(pse) == PSE_LABORATORIO_ENVIAR_CTRLP && preset) {
                        LBLIDtRME->setText(QString::number(*preset));
                        CMBTIPO_RME->setTextValue(QString::fromUtf8(TIPO_TERCERIZAR));
                    }
                    // then the list of what it may send: the units, or what quality control inspected
                    switch (LISTA_DO_ENVIO_RME(prc, pse)) {
                        case ListaMaterial::UNIDADES:
                            CARREGAR_GRIDMATERIAL();
                            break;
                        case ListaMaterial::CTRLQ:
                            CARREGAR_GRIDMATERIAL_CTRLQ();
                            break;
                        case ListaMaterial::NENHUMA:
                            break;
                    }
                }
            }
            mostrarAba(TABGERAL, 8, {FRAPESQUISA, FRARAZAOSOCIAL, FRAPRODUTO});
            OPTTIPO_SERVICO_Click();
            OPTBUSCA_PNCLIENTE_Click();
            if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLP)
                for (QWidget* m : {static_cast<QWidget*>(FRANOTAENTRADA), static_cast<QWidget*>(FRAIDPROD)}) m->hide();
            TABGERAL->setTab(plataforma::Processo::lido(pse) == PSE_RME_DETALHAR ? 8 : 7);
            return;
        }

        if (processo == QLatin1String("SEL")) {
            FRASTATUS_MERIDANO->show();
            // what the transfer is, where it goes and which way: shown, never edited here
            mostrarAba(TABGERAL, 0, {FRAPRENOTA_RME});
            mostrarAba(TABGERAL, 1, {FRAENVIO_DETALHE});
            mostrarAba(TABGERAL, 2, {FRADEPTO_SETOR});
            for (Moldura* m : {FRAPRENOTA_RME, FRAENVIO_DETALHE, FRADEPTO_SETOR}) m->setEnabled(false);
            MOSTRAR_DEPTO_SETOR_RME();
            mostrarAba(TABGERAL, 3, {FRAPRODUTOS});

            const auto ajuda = [this](const char* texto) {
                LBLAJUDA->setText(QString::fromUtf8(texto));
                LBLAJUDA->show();
            };
            const auto destino = [this, ajuda](bool carimbar) {
                mostrarAba(TABGERAL, 6, {FRAPRENOTA_DESTINO});
                if (carimbar) LBLFC_DT_HR_EM_LDP->setText(carimbo());
                ajuda(AJUDA_LIBERAR_DESTINO);
            };
            const auto passagem = [this, ajuda](std::initializer_list<std::pair<int, bool>> paginas) {
                ajuda(AJUDA_LIBERAR_PASSAGEM);
                mostrarAba(TABGERAL, 5, {TABPASSAGEM});
                for (auto [pagina, liberada] : paginas) {
                    TABPASSAGEM->setTabVisible(pagina, true);
                    Moldura* m = pagina == 0 ? FRAPRENOTA_PASSAGEM : FRAPRENOTA_PASSAGEM_RECEBER_OK;
                    m->show();
                    m->setEnabled(liberada);
                }
            };
            // every department takes back what was refused back to it on the page of the
            // refusal, which shows the refusal's reason and remark beside the position and the
            // remark of its receipt
            if (RECEBE_RECUSADO_RME(prc, pse)) {
                mostrarAba(TABGERAL, 4, {FRARECUSA});
                // the take-back is given afresh for each transfer: neither the position nor the
                // remark of the transfer taken back before stays to be stored with this one
                prepararTomadaDeVolta(true);
            } else if (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLP) {
                if (plataforma::Processo::lido(pse) == PSE_CTRLP_RECEBER) destino(true);
                else if (plataforma::Codigo::lido(LBLSIT_LDP->text()) == SIT_LDP_LIBERADO)
                    destino(plataforma::Processo::lido(pse) != PSE_CTRLP_RECEBER_RECUSADO);
                else if (plataforma::Codigo::lido(LBLSIT_LDP->text()) == SIT_LDP_NAO_CONFORME) {
                    mostrarAba(TABGERAL, 4, {FRARECUSA});
                    prepararTomadaDeVolta(false);
                }
            } else if (plataforma::Procedimento::lido(prc) == PRC_RME_EMBALAGEM) {
                if (plataforma::Processo::lido(pse) == PSE_EMBALAGEM_RECEBER) {
                    passagem({{0, true}});
                    LBLFC_DT_HR_EM_RPP->setText(carimbo());
                    TABPASSAGEM->setTab(0);
                } else if (umDe(plataforma::Processo::lido(pse),
                                {PSE_EMBALAGEM_LIBERAR_EXPEDICAO, PSE_EMBALAGEM_INFORMAR_VOLUMES})) {
                    passagem({{0, false}, {1, true}});
                    LBLFC_DT_HR_EM_EPP->setText(carimbo());
                    CHKOK->setValue(0);
                    TABPASSAGEM->setTab(1);
                }
            } else if (umDe(plataforma::Procedimento::lido(prc), {PRC_RME_EXPEDICAO, PRC_RME_ESTOQUE})) {
                passagem({{0, false}, {1, false}});
                destino(true);
            } else if ((plataforma::Procedimento::lido(prc) == PRC_RME_FERRAMENTARIA &&
                        plataforma::Processo::lido(pse) == PSE_FERRAMENTARIA_RECEBER) ||
                       (plataforma::Procedimento::lido(prc) == PRC_RME_CTRLQ &&
                        plataforma::Processo::lido(pse) == PSE_CTRLQ_RECEBER) ||
                       plataforma::Procedimento::lido(prc) == PRC_RME_LABORATORIO) {
                // the tooling shop's, quality control's and the laboratory's receipts: the
                // position given at the destination releases the transfer or refuses it back
                destino(true);
            } else if (plataforma::Procedimento::lido(prc) == PRC_RME_MANUTENCAO) {
                TABGERAL->setTabCaption(7, QStringLiteral("Estornar"));
                mostrarAba(TABGERAL, 7, {FRAESTORNAR});
                // the acknowledgement, the reason and the justification are given afresh for each
                // transfer: none of the transfer reversed before is stored with this one
                CHKESTORNO->setValue(0);
                CMBJUSTIFICATIVA->setTextValue(QString());
                LBLCES->clear();
                TXTJUSTIFICATIVA->clear();
            }
            LBLPROCESSO->setText("CONCLUIR");
            TABGERAL->setTab(0);
            return;
        }

        if (processo == QLatin1String("CONFIRMAR")) mostrarConfirmacao();
    });
}

void DEREC_FRMPSS_RME::mostrarConfirmacao()
{
    const QString prc = LBLPRC->text();
    const QString pse = LBLPSE->text();
    FRAOPCAO->show();
    mostrarAba(TABGERAL, 0, {FRAPRENOTA_RME});
    LBLRME->setText("Novo");
    LBLFC_DT_HR_EM_RME->setText(carimbo());

    // the items are copied as the list the search filled shows them, by the type it was searched with
    const QString tipoListado = LBLIDtRME->text();
    // the type and the protocol type of the new transfer: its send's, never those of a transfer shown before
    LBLIDtPSS->clear();
    LBLTIPO_PROTOCOLO->clear();
    if (const auto p = PRESET_ENVIO_RME(prc, pse)) {
        if (p->IDtRME) {
            LBLIDtRME->setText(QString::number(*p->IDtRME));
            CMBTIPO_RME->setTextValue(p->TIPO_RME);
        }
        LBLIDtPSS->setText(QString::number(p->IDtPSS));
        LBLTIPO_PROTOCOLO->setText(p->TIPO_PROTOCOLO);
    }
    LBLTIPO_RME->setText(CMBTIPO_RME->text());
    BTMARCAR->setText("MARCAR TODOS");

    // the send: where it goes, and how
    mostrarAba(TABGERAL, 1, {FRAENVIO_DETALHE});
    if (const auto d = DESTINO_ENVIO_RME(prc, pse)) LBLdPSS->setText(QString::number(*d));
    // a transfer shown before locked the send: a new one is chosen freely
    for (Moldura* m : {FRAPRENOTA_RME, FRAENVIO_DETALHE, FRADEPTO_SETOR}) m->setEnabled(true);
    LBLMSG_ENVIO->show();
    CMBDESTINO_PSS->setTextValue(textoDoCodigo(LBLdPSS, "ztr_protocolo_destino", "dPSS", "DESTINO_PSS"));
    CMBDESTINO_PSS_Click();
    presetarEnvioNovo();
    LBLPROCESSO->setText("ENVIAR");
    mostrarAba(TABGERAL, 2, {FRADEPTO_SETOR});
    mostrarAba(TABGERAL, 3, {FRAPRODUTOS});

    // the items: the marked rows copied into the item grid as the material list shows them
    switch (COPIA_DOS_ITENS_RME(prc, pse, tipoListado)) {
        case ListaMaterial::UNIDADES:
            CARREGAR_GRIDSERVICO_SELECIONADO();
            break;
        case ListaMaterial::CTRLQ:
            CARREGAR_GRIDRELDADOS();
            break;
        case ListaMaterial::NENHUMA:
            break;
    }
    TABGERAL->setTab(0);
}

void DEREC_FRMPSS_RME::aplicarRota(const RotaRme& rota)
{
    if (rota.emissor) LBLEMISSOR_DEPTO_SETOR->setText(*rota.emissor);
    if (rota.passagem) LBLPASSAGEM_DEPTO_SETOR->setText(*rota.passagem);
    if (rota.destino) LBLDESTINO_DEPTO_SETOR->setText(*rota.destino);
}

void DEREC_FRMPSS_RME::mostrarCaminho()
{
    if (plataforma::Codigo::lido(LBLIDtRME->text()) == IDtRME_ESTOQUE_AUDITADO)
        aplicarRota(ROTA_DO_TIPO_RME(LBLIDtRME->text()));
    // the route of the send (quality control's send to the laboratory shows none); the laboratory
    // receives what production control sent it
    const QString prc = LBLPRC->text();
    const QString pse = LBLPSE->text();
    if (plataforma::Procedimento::lido(prc) == PRC_RME_LABORATORIO &&
        plataforma::Processo::lido(pse) == PSE_LABORATORIO_RECEBER)
        aplicarRota(ROTA_DO_PROCESSO_RME(PRC_RME_CTRLP.texto(), PSE_CTRLP_ENVIAR_LABORATORIO.texto()));
    else if (plataforma::Processo::lido(pse) != PSE_CTRLQ_ENVIAR_LABORATORIO)
        aplicarRota(ROTA_DO_PROCESSO_RME(prc, pse));
}

// ---------------------------------------------------------------------------------------------
// The search panel's handlers the start runs

void DEREC_FRMPSS_RME::CMBTIPORAZAO_Click()
{
    paineis->CMBTIPORAZAO_Click();
}

void DEREC_FRMPSS_RME::CMBFILTRO_Click()
{
    paineis->CMBFILTRO_Click();
}

void DEREC_FRMPSS_RME::HABILITAR_PESQUISA()
{
    trap("D-0141-00051", "HABILITAR_PESQUISA", [this] { BTPESQUISAR->show(); });
}

void DEREC_FRMPSS_RME::OPTTIPO_SERVICO_Click()
{
    produto->OPTTIPO_SERVICO_Click();
}

void DEREC_FRMPSS_RME::OPTBUSCA_PNCLIENTE_Click()
{
    produto->OPTBUSCA_PNCLIENTE_Click();
}

}  // namespace receiving
