// The technician bench's load of an order: the order's labels and fields, its master order, the
// divergent part, the days since its entry, its parts, history and time grids, the usage-log row
// and the status strip.

#include "KORVANTE_FRMTECNICO.h"

#include "bancada_dados.h"
#include "carga_controles.h"

#include "core/log_sessao.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/estoque_os.h"
#include "services/grades_os.h"
#include "services/interno.h"
#include "services/portoes.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

using carga::encher;
using carga::SeNulo;

namespace {

// The option whose value the column holds is chosen; any other value chooses nothing.
void escolherOpcao(const Valor& v, std::initializer_list<std::pair<const char*, Opcao*>> opcoes)
{
    for (const auto& [valor, opcao] : opcoes)
        if (!v.ehNulo() && v.texto() == QLatin1String(valor)) opcao->setValue(true);
}

}  // namespace

// Showing an order starts from nothing of the order shown before: every value the load may leave
// as it is (a Null column, a stock product without a customer, a choice the order's call sheet
// does not name) and every entry of the finishing page goes back to the start page's value, so no
// step of this order writes a code, a text or a choice of the previous one.
void KORVANTE_FRMTECNICO::LIMPAR_ORDEM_ANTERIOR()
{
    for (Rotulo* r : {LBLCODPROD, LBLCODIGO, LBLPARTN, LBLTIPOEQUIPA, LBLcSetor, LBLSETOR, LBLCCSP, LBLNOMECCSP,
                      LBLCONTASERVICO, LBLTIPORAZAO, LBLIDtRS, LBLCRS, LBLCMZ, LBLFUNCIONARIO_RCBTO, LBLCTR,
                      LBLCODPROD_DIV})
        r->clear();
    LBLCODTEC->setText(core::SESSAO().CUS);
    LBLOSMASTER->setText(QStringLiteral("0"));
    LBLSPS_MASTER->setText(QStringLiteral("0"));
    CMBSOLUCAO->setTextValue(QString());
    MSKCOBRADATA->setMaskValue(MSKCOBRADATA->Mask());
    for (Opcao* o : {OPTTPPROD_ATM, OPTTPPROD_IMPRESSORA, OPTTPPROD_MICRO, OPTCOBRASIM, OPTCOBRANAO, OPTCOBRAREPARADO,
                     OPTCOBRASREPARO, OPTCOBRASDEFEITO, OPTCOBRACONDICIONAL, OPTCOBRAOUTROS})
        o->setValue(false);
    TXTLAUDO->clear();
    for (Marcador* m : {CHK1, CHK2, CHK3, CHK4, CHKCOBRAAUSENTE}) m->setValue(0);
}

void KORVANTE_FRMTECNICO::MOSTRAR_DADOS()
{
    trap("K-0088-00012", "MOSTRAR_DADOS", [this] {
        if (LBLOS->text().isEmpty()) return;
        LIMPAR_ORDEM_ANTERIOR();
        const long long nrOs = plataforma::regras::inteiro(LBLOS->text()).value_or(0);
        const db::Recordset rs = CARREGAR_OS_BANCADA(nrOs);
        if (rs.eof()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"));
            G_VER = QStringLiteral("VER");
            return;
        }

        encher(LBLOS, rs["NR_OS"]);
        encher(LBLRMR, rs["RMR"]);
        encher(LBLCODPROD, rs["CODPROD"]);
        encher(LBLCODIGO, rs["CODIGO"]);
        encher(LBLNOMEPRODUTO, rs["NOME_PRODUTO"]);
        encher(LBLPN_CLIENTE, rs["PN_CLIENTE"]);
        encher(LBLPARTN, rs["PARTN"]);
        encher(LBLTIPOEQUIPA, rs["EQP"]);
        encher(LBLPM, rs["PM"], "NÃO");
        if (!rs["cSetor"].ehNulo()) {
            encher(LBLcSetor, rs["cSetor"]);
            encher(LBLSETOR, rs["NOME_SETOR"]);
        }
        encher(LBLCTRLINTERNO, rs["CTRL_INTERNO"]);
        encher(LBLSERIE, rs["SERIE_PECA"]);
        encher(LBLSERIAL_CLIENTE, rs["SERIAL_CLIENTE"]);
        if (!rs["CCSP"].ehNulo()) {
            encher(LBLCCSP, rs["CCSP"]);
            encher(LBLNOMECCSP, rs["NOME_CCSP"]);
        }
        if (rs["CS"].ehNulo()) {
            LBLCS->clear();
        } else {
            encher(LBLCS, rs["CS"]);
            encher(LBLCONTASERVICO, rs["NOME_SERVICO"]);
        }
        encher(LBLDM, rs["DM"]);
        encher(LBLSITITEM, rs["SIT_ITEM"]);
        if (!rs["CCSP"].ehNulo() && rs["CCSP"].inteiro() == 45) {
            // a stock product has no customer: the party labels stay as the reset left them
            LBLCLIENTE->setText(QStringLiteral("PRODUTO DO ESTOQUE"));
        } else {
            LBLTIPORAZAO->setText(QStringLiteral("CLIENTE"));
            encher(LBLCLIENTE, rs["RAZAO_SOCIAL"]);
            encher(LBLIDtRS, rs["IDtRS"], "0");
            encher(LBLCRS, rs["CRS"], "0");
            encher(LBLCMZ, rs["CMZ"]);
        }
        encher(LBLNR_NFE, rs["NR_NFE"]);
        encher(LBLDT_NFE, rs["DT_NFE"]);
        encher(LBLIDtOpFiscal, rs["IDtOpFiscal"], "0");
        encher(LBLDATAENTRADA, rs["DT_EM"]);
        encher(LBLHORAENTRADA, rs["HR_EM"]);
        encher(LBLFUNCIONARIO_RCBTO, rs["FUNCIONARIO_RCBTO"]);
        encher(LBLNRFENTRADA, rs["NRFE"]);
        // a position without a technician is the logged-in user's, as on the start page
        encher(LBLCODTEC, rs["CF_TEC"], SeNulo::Mantem);
        carga::encherCodigoETexto(rs, "S_PROD", LBLSPROD, "STATUS_PRODUTO", LBLSTATUS_PRODUTO);
        carga::encherCodigoETexto(rs, "SIT_OS", LBLSITOS, "STATUS_OS", LBLSTATUSOS);
        carga::encherCodigoETexto(rs, "SPS", LBLSPS, "STATUS_MERIDANO", LBLSTATUSMERIDANO);
        // a step left "unchanged" by the status rule keeps this order's own status
        LBLSPS_NEW->setText(LBLSPS->text());
        encher(TXTDEFEITOENCONTRADO, rs["OBS_DEFAPRESENTADO"]);
        encher(TXTOBS_CONCLUIR, rs["OBS_CONCLUIR"]);
        encher(LBLSTS, rs["STS"]);
        CMBSITUACAO->setTextValue(rs["STS"].ehNulo() || rs["NOME_STS"].ehNulo() ? QString() : rs["NOME_STS"].texto());
        if (!rs["CTR"].ehNulo()) {
            encher(LBLCTR, rs["CTR"]);
            CMBSOLUCAO->setTextValue(rs["NOME_CTR"].ehNulo() ? QString() : rs["NOME_CTR"].texto());
        }
        encher(LBLNDF, rs["NDF"]);
        encher(LBLCTRLEPF, rs["CTRLEPF"]);
        encher(LBLNR_CTRLEPF, rs["NR_CTRLEPF"], "0");
        encher(LBLDATAIREPTEC, rs["DT_ITEC"]);
        encher(LBLHORAIREP, rs["HR_ITEC"]);
        encher(LBLIBM, rs["IBM"], "N");
        encher(LBLCOBRA, rs["ZUZIV"], "N");
        LBLCOBRAPARTNUMBER->setText(LBLPN_CLIENTE->text());
        LBLCOBRASERVICOEXECUTADO->setText(TXTOBS_CONCLUIR->text());
        escolherOpcao(rs["TPPROD"],
                      {{"ATM", OPTTPPROD_ATM}, {"IMPRESSORA", OPTTPPROD_IMPRESSORA}, {"MICRO", OPTTPPROD_MICRO}});
        encher(TXTNR_CHDO, rs["NR_CHDO"]);
        encher(TXTSERIE_EQPTO, rs["SERIE_EQPTO"]);
        encher(TXTTEC_MATR, rs["TEC_MATR"]);
        if (!rs["DATA_FICHA"].ehNulo()) MSKCOBRADATA->setTextValue(rs["DATA_FICHA"].texto());
        escolherOpcao(rs["USO_REP"], {{"REPARADO", OPTCOBRAREPARADO},
                                      {"SEMREPARO", OPTCOBRASREPARO},
                                      {"SEMDEFEITO", OPTCOBRASDEFEITO},
                                      {"CONDICIONAL", OPTCOBRACONDICIONAL},
                                      {"OUTROS", OPTCOBRAOUTROS}});
        encher(LBLPNCORRETO, rs["PN_DIVERGE"]);

        // the master order of an internal production order
        if (LBLCCSP->text() == QLatin1String("10")) {
            const db::Recordset mestre = BUSCAR_OS_MESTRE(nrOs);
            if (!mestre.eof()) {
                encher(LBLOSMASTER, mestre["NR_OS"], "0");
                encher(LBLSPS_MASTER, mestre["SPS"]);
            }
        } else {
            LBLOSMASTER->setText(QStringLiteral("0"));
            LBLSPS_MASTER->setText(QStringLiteral("0"));
        }

        // the item situation and the divergent part
        const bool divergente = carga::marcarSituacaoItem(LBLSITITEM);
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);
        if (divergente)
            LBLCODPROD_DIV->setText(QString::number(services::BUSCAR_PRODUTO_POR_PN_CLIENTE(LBLPNCORRETO->text())));

        // days since the entry, an entry without a date counting as today
        G_DIAS_DECORRIDOS = services::portoes::diasDesde(rs["DT_EM"], plataforma::regras::hoje()).value_or(0);
        CARREGAR_GRIDOSVDA_PEDIDO();
        LBLDIAS->setText(QString::number(G_DIAS_DECORRIDOS));

        services::CARREGAR_GRADE_HISTORICO_OS(*GRIDRELSERVICO, nrOs);
        services::CARREGAR_GRADE_TEMPO_TECNICO(*GRIDFICHATEC, nrOs);
        core::REGISTRAR_ACAO_LOG(QStringLiteral("TECNICO"), QStringLiteral("MOSTRAR STATUS"));
        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
    });
}

}  // namespace service
