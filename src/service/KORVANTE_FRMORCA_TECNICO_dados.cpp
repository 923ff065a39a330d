// The budget bench's load of an order: every control the load owns takes the order's value (or
// its empty form), the item situation its colour, the off-table marks and the budget, the days
// since the entry; then the stage strip, the budget's parts and, at 230, the history and time
// sheet.

#include "KORVANTE_FRMORCA_TECNICO.h"

#include "carga_controles.h"
#include "grades_pecas.h"
#include "orcamento_tecnico.h"

#include "platform/globais.h"
#include "services/grades_os.h"
#include "services/interno.h"
#include "services/portoes.h"
#include "services/status_fluxo.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace service {

namespace {

constexpr long long COR_VERMELHO = 255;
constexpr long long COR_VERDE_CLARO = 12648384;

// The damage flags of an off-table budget, in the order of their boxes OP1 … OP5.
const char* const MARCAS_FORA_TABELA[5] = {"SOFREUQUEIMA", "PLMEXIDA", "PLSEMCOMPONENTE", "PLDANIFICADA",
                                           "PLCOMTROCADISPLAY"};

long long numeroDaOs(const QLabel* rotulo)
{
    return services::portoes::inteiroExato(rotulo->text()).value_or(0);
}

}  // namespace

void KORVANTE_FRMORCA_TECNICO::MOSTRAR_DADOS()
{
    trap("K-0544-00027", "MOSTRAR_DADOS", [this] {
        if (LBLOS->text().isEmpty()) return;
        const db::Recordset rs = CARREGAR_OS_ORCAMENTO(numeroDaOs(LBLOS));
        if (rs.eof()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"));
            G_VER = QStringLiteral("VER");
            return;
        }

        carga::encher(rs, {
                              {"NR_OS", LBLOS},
                              {"RMR", LBLRMR},
                              {"NR_DF", LBLNR_NFE},
                              {"DT_DF", LBLDT_NFE},
                              {"CODPROD", LBLCODPROD},
                              {"CODIGO", LBLcPROD},
                              {"PARTN", LBLPARTN},
                              {"EQP", LBLTIPOEQUIPA},
                              {"NOME_PRODUTO", LBLNOMEPRODUTO},
                              {"PN_CLIENTE", LBLPN_CLIENTE},
                              {"CTRL_INTERNO", LBLCTRLINTERNO},
                              {"SERIE_PECA", LBLSERIE},
                              {"CS", LBLCS},
                              {"NOME_SERVICO", LBLCONTASERVICO},
                              {"DM", LBLDM},
                              {"SIT_ITEM", LBLSITITEM},
                              {"CRS", LBLCRS, "0"},
                              {"CMZ", LBLCMZ},
                              {"RAZAO_SOCIAL", LBLCLIENTE},
                              {"DT_EM", LBLDATAENTRADA},
                              {"HR_EM", LBLHORAENTRADA},
                              {"USUARIO_OS", LBLFUNCIONARIO_RCBTO},
                              {"NRFE", LBLNRFENTRADA},
                              {"NDF", LBLNDF},
                              {"OSVDA", LBLNRPEDIDO, "0"},
                              {"DEFEITO_TECNICO", TXTDEFEITO},
                              {"DETALHE_TECNICO", TXTDETALHE_TECNICO},
                              {"DESCRICAO_SERVICO", TXTDESCRICAO_SERVTEC},
                          });
        carga::encherCodigoETexto(rs, "cSetor", LBLcSetor, "NOME_SETOR", LBLSETOR);
        carga::encherCodigoETexto(rs, "CCSP", LBLCCSP, "NOME_CCSP", LBLNOMECCSP);
        carga::encherCodigoETexto(rs, "S_PROD", LBLSPROD, "SITPROD", LBLSTATUS_PRODUTO);
        carga::encherCodigoETexto(rs, "SIT_OS", LBLSITOS, "SITOS", LBLSTATUSOS);
        carga::encherCodigoETexto(rs, "SPS", LBLSPS, "STATUS_MERIDANO", LBLSTATUSMERIDANO);
        carga::encherCodigoETexto(rs, "SIT_ORCA", LBLSIT_ORCA, "SITUACAO_ORCA", LBLSITUACAO_ORCA);

        // the item situation: divergent red, correct light green, any other the label's own colour
        const QString item = LBLSITITEM->text();
        const bool divergente = item == QLatin1String("DIVERGENTE");
        if (divergente) LBLSITITEM->setBackColor(COR_VERMELHO);
        else if (item == QLatin1String("OK")) LBLSITITEM->setBackColor(COR_VERDE_CLARO);
        else LBLSITITEM->setBackColor(corSituacaoItem_);
        LBLMOSTRARPNCORRETO->setVisible(divergente);

        // the off-table marks: only an off-table budget ticks its damage boxes and shows its note
        const bool foraTabela = rs["FORATABELA"].texto() == QLatin1String("S");
        for (int i = 0; i < 5; ++i)
            OP[static_cast<size_t>(i)]->setValue(foraTabela &&
                                                 rs[QString::fromLatin1(MARCAS_FORA_TABELA[i])].texto() == QLatin1String("X"));
        TXTOBS->setText(foraTabela ? rs["OBSERVACAO"].texto() : QString());

        // the technician's budget: position, hours and divergence
        if (rs["pOTec"].ehNulo()) {
            LBLpOTec->clear();
            CMBPOSICAO_ORCA->setTextValue(QString());
        } else {
            LBLpOTec->setText(rs["pOTec"].texto());
            CMBPOSICAO_ORCA->setTextValue(rs["POSICAO_ORCA"].texto());
        }
        MSKHRT->setMaskValue(MSKHRT->Mask());
        if (!rs["HR_TPRV"].ehNulo()) MSKHRT->setTextValue(rs["HR_TPRV"].texto());
        if (rs["Diverge"].texto() == QLatin1String("S")) OPTDIV->setValue(true);
        else OPTOK->setValue(true);
        TXTDIVERGENCIA->setVisible(OPTDIV->Value());
        TXTDIVERGENCIA->setText(rs["OBS_Diverge"].texto());

        // days since the entry, an entry without a date counting as today
        G_DIAS_DECORRIDOS = services::portoes::diasDesde(rs["DT_EM"], services::interno::hoje()).value_or(0);
        LBLDIAS->setText(QString::number(G_DIAS_DECORRIDOS));

        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
        CARREGAR_GRIDPEDIDO();
        if (LBLSPS->text() == QLatin1String("230")) {
            CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE();
            CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA();
        } else {
            // another order's history never stands under this one
            GRIDRELSERVICO->setRows(1);
            GRIDFICHATEC->setRows(1);
        }
    });
}

void KORVANTE_FRMORCA_TECNICO::MOSTRAR_STATUS()
{
    trap("K-0544-00037", "MOSTRAR_STATUS", [this] {
        if (LBLSPS->text().isEmpty()) return;
        services::MOSTRAR_FAIXA_STATUS(LBLMS, *LBLSTATUSPARADO, *LBLSTATUSMERIDANO, numeroDaOs(LBLSPS));
    });
}

void KORVANTE_FRMORCA_TECNICO::AJUSTAR_GRIDPEDIDO()
{
    trap("K-0544-00032", "AJUSTAR_GRIDPEDIDO", [this] { AJUSTAR_GRADE_ORCA_ARQRELPECA(*GRIDPEDIDO); });
}

void KORVANTE_FRMORCA_TECNICO::CARREGAR_GRIDPEDIDO()
{
    trap("K-0544-00031", "CARREGAR_GRIDPEDIDO",
         [this] { CARREGAR_GRADE_ORCA_ARQRELPECA(*GRIDPEDIDO, numeroDaOs(LBLOS)); });
}

void KORVANTE_FRMORCA_TECNICO::CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE()
{
    trap("K-0544-00053", "CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELDETALHE", [this] {
        services::CARREGAR_GRADE_HISTORICO_OS(*GRIDRELSERVICO, numeroDaOs(LBLOS), services::FormaGradeOs::ORCAMENTO);
    });
}

void KORVANTE_FRMORCA_TECNICO::CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA()
{
    trap("K-0544-00055", "CARREGAR_GRIDOS_ARQUIVO_SERVICO_RELFICHATECNICA", [this] {
        services::CARREGAR_GRADE_TEMPO_TECNICO(*GRIDFICHATEC, numeroDaOs(LBLOS), services::FormaGradeOs::ORCAMENTO);
    });
}

}  // namespace service
