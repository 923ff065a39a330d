// The external-repair viewer: the list of the records found, the service order, the record with
// its documents and its return, the units of its dispatch and the supplier's forecasts.

#include "CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "ctrlepf.h"
#include "detalhe_ctrlepf.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/grades.h"
#include "services/interno.h"
#include "service/orders/busca_os.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

namespace {

// The rows' cells, a grid row each from row 1.
template <class Linha>
void preencherGrade(ModeloGrade& grade, const std::vector<Linha>& linhas)
{
    // Element i of the vector lands on grid row i + 1, under the captions in row 0. The click
    // handlers undo this with linha - 1, so the order given here must stay the order of the
    // vector.
    std::vector<QStringList> celulas;
    celulas.reserve(linhas.size());
    for (const Linha& l : linhas) celulas.push_back(l.celulas());
    grade.escreverLinhas(1, std::move(celulas));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The record list

void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDFLUXOTRABALHO()
{
    trap("Y-0303-00009", "AJUSTAR_GRIDFLUXOTRABALHO", [this] {
        // The grid is hidden while its captions are rebuilt, so the half-built headings are not
        // drawn.
        GRIDDADOS->setVisible(false);
        services::grade::refazerCabecalhos(*GRIDDADOS, COLUNAS_REGISTROS_DETALHE());
        GRIDDADOS->setVisible(true);
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_GRIDCONSULTA()
{
    trap("Y-0303-00008", "CARREGAR_GRIDCONSULTA", [this] {
        // The headings are rebuilt and the vector emptied before the test for an order. An early
        // return therefore leaves GRIDDADOS_Click no record to pick, whatever the grid still
        // shows.
        AJUSTAR_GRIDFLUXOTRABALHO();
        registrosEncontrados_.clear();
        if (LBLOS->text().isEmpty()) return;
        ChaveRegistrosCtrlepf chave;
        // The search kind travels as the caption standing in LBLMOSTRARNR, so rewording that
        // caption also changes the key handed to REGISTROS_DETALHE.
        chave.TIPO = LBLMOSTRARNR->text();
        chave.NUMERO = TXTNUMERO->text();
        chave.NR_OS = numeroOs();
        chave.PENDENTES = OPTPENDENTE->Value();
        registrosEncontrados_ = REGISTROS_DETALHE(chave);
        // Grid and vector are filled from the same result in the same order. Sorting or filtering
        // one without the other would make a click open the wrong record.
        preencherGrade(*GRIDDADOS, registrosEncontrados_);
        if (registrosEncontrados_.empty()) ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::GRIDDADOS_Click()
{
    trap("Y-0303-00023", "GRIDDADOS_Click", [this] {
        const int linha = GRIDDADOS->Row();
        // With three records, rows 1 to 3 pass and row 3 reads index 2, while rows 0 and 4 return.
        // The test must precede the cast, because row 0 would turn -1 into a huge unsigned index.
        if (linha < 1 || linha > static_cast<int>(registrosEncontrados_.size())) return;
        const RegistroEncontrado& registro = registrosEncontrados_[static_cast<std::size_t>(linha - 1)];
        // The order and the record number are set before the move to SEL, because the displays
        // read LBLOS and NR_CTRLEPF_ESCOLHIDO and not the grid row. A number that cannot be read
        // becomes 0, meaning no record chosen.
        LBLOS->setText(registro.NR_OS);
        NR_CTRLEPF_ESCOLHIDO = plataforma::regras::inteiro(registro.NR_CTRLEPF).value_or(0);
        irPara("SEL");
    });
}

// ---------------------------------------------------------------------------------------------
// The service order

void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS()
{
    trap("Y-0303-00012", "MOSTRAR_DADOS", [this] {
        if (LBLOS->text().isEmpty()) return;
        const std::optional<UnidadeCtrlepf> unidade = UNIDADE_CTRLEPF(numeroOs());
        // An order without a unit ends in the refusal: nothing of the unit is written and the
        // record display is not reached.
        if (!unidade) return service::RECUSAR_OS_AUSENTE();
        const UnidadeCtrlepf& u = *unidade;
        mostrarOrdem(u);
        LBLcPROD->setText(u.CODIGO);
        // a unit without a sector leaves the sector labels as they are
        if (u.SETOR) {
            LBLcSetor->setText(u.SETOR->codigo);
            LBLSETOR->setText(u.SETOR->texto);
        }
        LBLDATAENTRADA->setText(u.DT_EM);
        LBLDT_NFE->setText(u.DT_DF);
        mostrarSituacaoItem();

        // The record comes after the order and finds its own key again through numeroOs(), so
        // LBLOS must still hold the order at this point.
        MOSTRAR_DADOS_CTRLEPF();
    });
}

// ---------------------------------------------------------------------------------------------
// The record

void CTRLEPROD_FRMCTRLEPF_DETALHE::limparRegistro()
{
    // findChildren searches the whole tree under each section, so a control added later inside one
    // of them is emptied without a change here. One placed outside needs a line of its own, as the
    // two status labels have below.
    for (QWidget* secao : std::initializer_list<QWidget*>{FRACTRELPF_TERZ, FRAENVIO, TABREMESSA, TABFORNECEDOR,
                                                          FRACTRELPF_RETORNO, TABFIN_DESPESA}) {
        // Labels without an object name keep their text. A label that shows a value must therefore
        // be named to be emptied, and a fixed caption in these sections must stay unnamed.
        for (Rotulo* r : secao->findChildren<Rotulo*>())
            if (!r->objectName().isEmpty()) r->clear();
        for (CaixaTexto* t : secao->findChildren<CaixaTexto*>()) t->clear();
        for (CaixaTextoMultilinha* t : secao->findChildren<CaixaTextoMultilinha*>()) t->clear();
        // A masked box is set back to its own mask, which is its empty state, and not to an empty
        // string.
        for (MascaraEdicao* m : secao->findChildren<MascaraEdicao*>()) m->setMaskValue(m->Mask());
        for (Combo* c : secao->findChildren<Combo*>()) c->setTextValue(QString());
    }
    LBLSPS_TERZ->clear();
    LBLSTATUS_TERZ->clear();
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS_CTRLEPF()
{
    trap("Y-0303-00015", "MOSTRAR_DADOS_CTRLEPF", [this] {
        // The flags fall before the lookup, so an order without a record ends with the four of
        // them at "N".
        FLAG_RETORNO = FLAG_RMA = FLAG_PREVFOR = FLAG_DESPESA = QStringLiteral("N");
        // nothing of a record shown before stays, also when this order has no record to show
        limparRegistro();
        // The result is a plain structure and not an optional: its fields count only when
        // encontrado is true, hence the test before the display.
        const RegistroDetalhe registro = REGISTRO_DETALHE(numeroOs(), NR_CTRLEPF_ESCOLHIDO);
        if (registro.encontrado) {
            mostrarRegistroDetalhe(registro);
            if (registro.temRetorno) FLAG_RETORNO = QStringLiteral("S");
        }
        // The number is read back from the label that the record display has just filled. This
        // relies on limparRegistro: without it, an order with no record would ask for the
        // forecasts of the record shown before.
        if (!LBLNR_CTRLEPF->text().isEmpty()) {
            const long long numero = plataforma::regras::inteiro(LBLNR_CTRLEPF->text()).value_or(0);
            FLAG_PREVFOR = TEM_PREVISAO_CTRLEPF(numero) ? QStringLiteral("S") : QStringLiteral("N");
        }
        // A return is drawn only when the receipt number is there too. mostrarRegistroDetalhe
        // writes that label, so the test has to follow it.
        if (FLAG_RETORNO == QLatin1String("S") && !LBLRMR_NFRMT->text().isEmpty())
            MOSTRAR_DADOS_CTRLEPF_RETORNO(registro);
    });
}

// Writes the return from the row its caller has already read, without a query of its own. When the
// record was not found, the labels stay as limparRegistro left them.
void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS_CTRLEPF_RETORNO(const RegistroDetalhe& registro)
{
    // the forecasts' flag stays as the record display set it
    trap("Y-0303-00027", "MOSTRAR_DADOS_CTRLEPF", [&] {
        FLAG_DESPESA = QStringLiteral("N");
        if (!registro.encontrado) return;
        if (registro.temRetorno) FLAG_RETORNO = QStringLiteral("S");
        LBLFCDTHR_CTRLEPF_RETORNO->setText(registro.RETORNO_EMITIDO);
        LBLFCDTHR_CTRLEPF_RETORNO_XML->setText(registro.RETORNO_XML);
        LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC->setText(registro.RETORNO_ENVIADO);
        LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO->setText(registro.RETORNO_RECEBIDO);
        LBLNOTA_RETORNO->setText(registro.NOTA_RETORNO);
        LBLNR_DESPESA->setText(registro.NR_DESPESA);
        if (registro.temDespesa) FLAG_DESPESA = QStringLiteral("S");
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::mostrarRegistroDetalhe(const RegistroDetalhe& r)
{
    // The shared display fills the pages common to the record screens; the labels below are
    // declared by this class and have to be set here.
    mostrarRegistro(r, QStringLiteral(" DIAS"));
    LBLNR_OCF->setText(r.OCF.codigo);
    LBLOCF->setText(r.OCF.texto);
    LBLRMR_NFRMT->setText(r.RMR);
}

// ---------------------------------------------------------------------------------------------
// The units of the record's dispatch

void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDENVIO()
{
    trap("Y-0303-00025", "AJUSTAR_GRIDENVIO", [this] { ajustarGradeEnvio(); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_GRIDCTRLEPFENVIO_DETALHE()
{
    trap("Y-0303-00026", "CARREGAR_GRIDCTRLEPFENVIO_DETALHE", [this] {
        AJUSTAR_GRIDENVIO();
        // An empty or unreadable dispatch number goes on as 0 and the call is still made, unlike
        // the forecasts, which stop when no record is shown.
        const auto envio = plataforma::regras::inteiro(LBLNR_ENVIO->text());
        escreverUnidadesDoEnvio(envio.value_or(0));
    });
}

// ---------------------------------------------------------------------------------------------
// The supplier's forecasts

void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDPREVFOR()
{
    trap("Y-0303-00030", "AJUSTAR_GRIDPREVFOR", [this] {
        GRIDPREVFOR->setVisible(false);
        services::grade::refazerCabecalhos(*GRIDPREVFOR, COLUNAS_PREVISOES_DETALHE());
        GRIDPREVFOR->setVisible(true);
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_GRIDPREVFOR()
{
    trap("Y-0303-00031", "CARREGAR_GRIDPREVFOR", [this] {
        AJUSTAR_GRIDPREVFOR();
        previsoes_.clear();
        const auto registro = plataforma::regras::inteiro(LBLNR_CTRLEPF->text());
        // Without a record shown it leaves before the query, with previsoes_ already empty, so no
        // message appears and a click finds no forecast.
        if (LBLNR_CTRLEPF->text().isEmpty()) return;
        previsoes_ = PREVISOES_DETALHE(registro.value_or(0));
        preencherGrade(*GRIDPREVFOR, previsoes_);
        if (previsoes_.empty()) ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
        LBLITEM->setText(QString::number(previsoes_.size()));
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::GRIDPREVFOR_Click()
{
    trap("Y-0303-00032", "GRIDPREVFOR_Click ", [this] {
        // a click that leaves no forecast row current (the captions, the empty area) picks nothing
        const int linha = GRIDPREVFOR->Row();
        if (linha < 1 || linha > static_cast<int>(previsoes_.size())) return;
        const PrevisaoDoRegistro& previsao = previsoes_[static_cast<std::size_t>(linha - 1)];
        FRAINFOSEL->setVisible(true);
        LBLITEMSEL->setText(previsao.ITEM);
        LBLDATA_INFO->setText(previsao.DT_INFO);
        LBLFORNECEDOR_INFO->setText(previsao.FORNECEDOR_INFO);
        // This number is the link to the detail: BTDETALHAR_Click takes the forecast from this
        // label and not from the grid row.
        LBLNR_PRTF->setText(previsao.NR_PRTF);
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::BTDETALHAR_Click()
{
    trap("Y-0303-00029", "BTDETALHAR_Click", [this] {
        // The two frames take turns. The swap comes before the query, so the detail frame is
        // already open if the forecast is not found.
        FRAPREVISAO_SEL->setVisible(false);
        FRAPREVISAO->setVisible(true);
        MOSTRAR_DADOS_CTRLEPF_PREVFOR();
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::BTANULARSEL_Click()
{
    trap("Y-0303-00028", "BTANULARSEL_Click", [this] {
        // Going back also hides the picked forecast's summary, but leaves grid and vector alone,
        // so the list needs no reload.
        FRAPREVISAO_SEL->setVisible(true);
        FRAPREVISAO->setVisible(false);
        FRAINFOSEL->setVisible(false);
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::BTANULA_INFO_Click()
{
    trap("Y-0303-00034", "BTANULA_INFO_Click ", [this] { BTANULARSEL_Click(); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS_CTRLEPF_PREVFOR()
{
    trap("Y-0303-00033", "MOSTRAR_DADOS_CTRLEPF_PREVFOR ", [this] {
        const auto previsao = plataforma::regras::inteiro(LBLNR_PRTF->text());
        // No fallback to 0 here: a label without a readable number ends the display before the
        // query.
        if (!previsao) return;
        const std::optional<PrevisaoDetalhe> p = PREVISAO_DETALHE(*previsao);
        if (!p) {
            ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
            return;
        }
        LBLDT_INFO->setText(p->DT_INFO);
        LBLFORINFORMOU_PREVISAO->setText(p->FORNECEDOR_INFO);
        LBLOBS_PRTF->setText(p->OBS_PRTF);
        LBLDT_PRTF->setText(p->DT_PRTF);
        LBLcMinfo->setText(p->cMinfo);
        LBLMEIO_INFO->setText(p->MEIO_INFO);
        LBLFCDTHR_PREVFOR->setText(p->ENTRADA);
    });
}

long long CTRLEPROD_FRMCTRLEPF_DETALHE::numeroOs() const
{
    // LBLOS is the one place that holds the current order; an empty or unreadable label gives 0.
    return plataforma::regras::inteiro(LBLOS->text()).value_or(0);
}

}  // namespace external_repair
