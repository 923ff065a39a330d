// The external-repair viewer: the list of the records found, the service order, the record with
// its documents and its return, the units of its dispatch and the supplier's forecasts.

#include "CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "ctrlepf.h"
#include "detalhe_ctrlepf.h"
#include "exibicao_ctrlepf.h"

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

// One grid row per row answered, from row 1. Answers how many rows.
int preencherGrade(ModeloGrade& grade, const std::vector<QStringList>& linhas)
{
    int linha = 0;
    for (const QStringList& celulas : linhas) {
        ++linha;
        grade.setRows(linha + 1);
        for (int c = 0; c < celulas.size(); ++c) grade.setTextMatrix(linha, c, celulas[c]);
    }
    return linha;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The record list

void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDFLUXOTRABALHO()
{
    trap("Y-0303-00009", "AJUSTAR_GRIDFLUXOTRABALHO", [this] {
        GRIDDADOS->setVisible(false);
        services::grade::refazerCabecalhos(*GRIDDADOS, COLUNAS_REGISTROS_DETALHE());
        GRIDDADOS->setVisible(true);
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_GRIDCONSULTA()
{
    trap("Y-0303-00008", "CARREGAR_GRIDCONSULTA", [this] {
        AJUSTAR_GRIDFLUXOTRABALHO();
        if (LBLOS->text().isEmpty()) return;
        ChaveRegistrosCtrlepf chave;
        chave.TIPO = LBLMOSTRARNR->text();
        chave.NUMERO = TXTNUMERO->text();
        chave.NR_OS = numeroOs();
        chave.PENDENTES = OPTPENDENTE->Value();
        if (preencherGrade(*GRIDDADOS, LINHAS_REGISTROS_DETALHE(chave)) == 0)
            ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::GRIDDADOS_Click()
{
    trap("Y-0303-00023", "GRIDDADOS_Click", [this] {
        if (GRIDDADOS->Rows() < 2 || GRIDDADOS->Row() < 1) return;
        const int linha = GRIDDADOS->Row();
        LBLOS->setText(GRIDDADOS->TextMatrix(linha, COLUNA_OS_DETALHE));
        NR_CTRLEPF_ESCOLHIDO = plataforma::regras::inteiro(GRIDDADOS->TextMatrix(linha, 0)).value_or(0);
        irPara("SEL");
    });
}

// ---------------------------------------------------------------------------------------------
// The service order

void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS()
{
    trap("Y-0303-00012", "MOSTRAR_DADOS", [this] {
        if (LBLOS->text().isEmpty()) return;
        const auto unidade = ROTULOS_OS_DETALHE(numeroOs());
        if (!unidade) return service::RECUSAR_OS_AUSENTE();
        escreverRotulos(*unidade);

        const bool divergente = LBLSITITEM->text() == QLatin1String("DIVERGENTE");
        if (divergente) LBLSITITEM->setBackColor(0xFF);
        else if (LBLSITITEM->text() == QLatin1String("OK")) LBLSITITEM->setBackColor(0xC0FFC0);
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);

        MOSTRAR_DADOS_CTRLEPF();
    });
}

// ---------------------------------------------------------------------------------------------
// The record

void CTRLEPROD_FRMCTRLEPF_DETALHE::limparRegistro()
{
    for (QWidget* secao : std::initializer_list<QWidget*>{FRACTRELPF_TERZ, FRAENVIO, TABREMESSA, TABFORNECEDOR,
                                                          FRACTRELPF_RETORNO, TABFIN_DESPESA}) {
        for (Rotulo* r : secao->findChildren<Rotulo*>())
            if (!r->objectName().isEmpty()) r->clear();
        for (CaixaTexto* t : secao->findChildren<CaixaTexto*>()) t->clear();
        for (CaixaTextoMultilinha* t : secao->findChildren<CaixaTextoMultilinha*>()) t->clear();
        for (MascaraEdicao* m : secao->findChildren<MascaraEdicao*>()) m->setMaskValue(m->Mask());
        for (Combo* c : secao->findChildren<Combo*>()) c->setTextValue(QString());
    }
    LBLSPS_TERZ->clear();
    LBLSTATUS_TERZ->clear();
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS_CTRLEPF()
{
    trap("Y-0303-00015", "MOSTRAR_DADOS_CTRLEPF", [this] {
        FLAG_RETORNO = FLAG_RMA = FLAG_PREVFOR = FLAG_DESPESA = QStringLiteral("N");
        // nothing of a record shown before stays, also when this order has no record to show
        limparRegistro();
        const RegistroDetalhe registro = REGISTRO_DETALHE(numeroOs(), NR_CTRLEPF_ESCOLHIDO);
        if (registro.encontrado) {
            escreverRotulos(registro.registro);
            if (registro.temRetorno) FLAG_RETORNO = QStringLiteral("S");
        }
        if (!LBLNR_CTRLEPF->text().isEmpty()) {
            const long long numero = plataforma::regras::inteiro(LBLNR_CTRLEPF->text()).value_or(0);
            FLAG_PREVFOR = TEM_PREVISAO_CTRLEPF(numero) ? QStringLiteral("S") : QStringLiteral("N");
        }
        if (FLAG_RETORNO == QLatin1String("S") && !LBLRMR_NFRMT->text().isEmpty())
            MOSTRAR_DADOS_CTRLEPF_RETORNO(registro);
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS_CTRLEPF_RETORNO(const RegistroDetalhe& registro)
{
    // the forecasts' flag stays as the record display set it
    trap("Y-0303-00027", "MOSTRAR_DADOS_CTRLEPF", [&] {
        FLAG_DESPESA = QStringLiteral("N");
        if (!registro.encontrado) return;
        if (registro.temRetorno) FLAG_RETORNO = QStringLiteral("S");
        escreverRotulos(registro.retorno);
        if (registro.temDespesa) FLAG_DESPESA = QStringLiteral("S");
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::escreverRotulos(const RotulosCtrlepf& rotulos)
{
    for (const auto& [nome, valor] : rotulos.valores) definirLegenda(nome, valor);
}

// ---------------------------------------------------------------------------------------------
// The units of the record's dispatch

void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDENVIO()
{
    trap("Y-0303-00025", "AJUSTAR_GRIDENVIO",
         [this] { services::grade::refazerCabecalhos(*GRIDRELENVIO, COLUNAS_ENVIO_VISOR()); });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_GRIDCTRLEPFENVIO_DETALHE()
{
    trap("Y-0303-00026", "CARREGAR_GRIDCTRLEPFENVIO_DETALHE", [this] {
        AJUSTAR_GRIDENVIO();
        const auto envio = plataforma::regras::inteiro(LBLNR_ENVIO->text());
        if (!envio) return;
        preencherGrade(*GRIDRELENVIO, LINHAS_ENVIO_VISOR(*envio));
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
        const auto registro = plataforma::regras::inteiro(LBLNR_CTRLEPF->text());
        if (LBLNR_CTRLEPF->text().isEmpty()) return;
        const int itens = preencherGrade(*GRIDPREVFOR, LINHAS_PREVISOES_DETALHE(registro.value_or(0)));
        if (itens == 0) ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
        LBLITEM->setText(QString::number(itens));
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::GRIDPREVFOR_Click()
{
    trap("Y-0303-00032", "GRIDPREVFOR_Click ", [this] {
        // a click that leaves no forecast row current (the captions, the empty area) picks nothing
        const int linha = GRIDPREVFOR->Row();
        if (linha < 1) return;
        FRAINFOSEL->setVisible(true);
        LBLITEMSEL->setText(GRIDPREVFOR->TextMatrix(linha, 0));
        LBLDATA_INFO->setText(GRIDPREVFOR->TextMatrix(linha, 1));
        LBLFORNECEDOR_INFO->setText(GRIDPREVFOR->TextMatrix(linha, 2));
        LBLNR_PRTF->setText(GRIDPREVFOR->TextMatrix(linha, 3));
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::BTDETALHAR_Click()
{
    trap("Y-0303-00029", "BTDETALHAR_Click", [this] {
        FRAPREVISAO_SEL->setVisible(false);
        FRAPREVISAO->setVisible(true);
        MOSTRAR_DADOS_CTRLEPF_PREVFOR();
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::BTANULARSEL_Click()
{
    trap("Y-0303-00028", "BTANULARSEL_Click", [this] {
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
        if (!previsao) return;
        const auto previsaoFornecedor = ROTULOS_PREVISAO_DETALHE(*previsao);
        if (!previsaoFornecedor) {
            ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
            return;
        }
        escreverRotulos(*previsaoFornecedor);
    });
}

long long CTRLEPROD_FRMCTRLEPF_DETALHE::numeroOs() const
{
    return plataforma::regras::inteiro(LBLOS->text()).value_or(0);
}

}  // namespace external_repair
