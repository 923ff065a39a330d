// The external-repair viewer: the list of the records found, the service order, the record with
// its documents and its return, the units of its dispatch and the supplier's forecasts.

#include "CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "ctrlepf.h"
#include "exibicao_ctrlepf.h"

#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/interno.h"

#include <QDate>

using namespace plataforma;
using namespace plataforma::ui;
using plataforma::db::Recordset;

namespace external_repair {

namespace {

struct ColunaGrade {
    const char* titulo;
    int largura;
    int alinhamento;      // -1: the grid's own
    const char* coluna;   // of the row read
    QString (*valor)(const Recordset&) = nullptr;  // instead of a column
};

// Lays a grid out: cleared, one caption row, the columns with their widths and alignments.
void ajustarGrade(ModeloGrade& grade, const ColunaGrade* colunas, int quantas)
{
    grade.Clear();
    grade.setCols(1);
    grade.setRows(1);
    grade.setCols(quantas);
    grade.setRow(0);
    grade.setCol(0);
    for (int c = 0; c < quantas; ++c) {
        grade.setTextMatrix(0, c, QString::fromUtf8(colunas[c].titulo));
        grade.setColWidth(c, colunas[c].largura);
        if (colunas[c].alinhamento >= 0) grade.setColAlignment(c, colunas[c].alinhamento);
    }
}

// One grid row per row read, from row 1; a column without a column name is the running item
// number. Answers how many rows.
int preencherGrade(ModeloGrade& grade, Recordset rs, const ColunaGrade* colunas, int quantas)
{
    int linha = 0;
    for (; !rs.eof(); rs.moveNext()) {
        ++linha;
        grade.setRows(linha + 1);
        for (int c = 0; c < quantas; ++c)
            grade.setTextMatrix(linha, c,
                                colunas[c].valor    ? colunas[c].valor(rs)
                                : colunas[c].coluna ? TEXTO_COLUNA(rs, colunas[c].coluna)
                                                    : QString::number(linha));
    }
    return linha;
}

const ColunaGrade COLUNAS_CONSULTA[] = {
    {"CTRLEPF", 1200, 4, "NR_CTRLEPF"},        {"TIPO CTRLEPF", 2500, -1, "TIPO_CTRLEPF"},
    {"CTRLI", 1000, -1, "CTRL_INTERNO"},       {"SERIE", 2000, 4, "SERIE_PECA"},
    {"OS", 1000, 4, "NR_OS"},                  {"PN CLIENTE", 1800, 4, "PN_CLIENTE"},
    {"PRODUTO", 4000, 1, "NOME_PRODUTO"},      {"RAZAO SOCIAL", 4000, 1, "RAZAO_SOCIAL"},
    {"NOTA ENTRADA", 1400, 4, "NR_DF"},        {"RMR", 1500, 1, "RMR"},
    {"STATUS", 10000, 1, "STATUS_MERIDANO"},
};
constexpr int COLUNA_OS = 4;

const ColunaGrade COLUNAS_ENVIO[] = {
    {"ITEM", 900, 4, nullptr},               {"CTRLEPF", 1000, 4, "CTRLEPF"},
    {"NR CTRLEPF", 1200, 4, "NR_CTRLEPF"},   {"RAZAO SOCIAL", 5000, 1, "RAZAO_SOCIAL"},
    {"OS", 900, 4, "NR_OS"},                 {"PN CLIENTE", 2000, 4, "PN_CLIENTE"},
    {"CODIGO", 800, 4, "CODIGO"},            {"PRODUTO", 5000, 1, "NOME_PRODUTO"},
    {"CTRL INTERNO", 1500, 4, "CTRL_INTERNO"}, {"SERIE PEÇA", 1500, 4, "SERIE_PECA"},
};

QString entradaPrevisao(const Recordset& rs) { return QUEM_QUANDO(rs, "USUARIO_PREVFOR", "DT_EM", "HR_EM", "CUS"); }

const ColunaGrade COLUNAS_PREVISAO[] = {
    {"ITEM", 1000, 4, nullptr},
    {"DATA INFO", 1050, 1, "DT_INFO"},
    {"FORNECEDOR INFORMOU", 3000, 1, "FORNECEDOR_INFO"},
    {"NR PRTF", 1000, 4, "NR_PRTF"},
    {"PREVISAO", 1050, 1, "DT_PRTF"},
    {"INFORMAÇÃO PASSADA PELO FORNECEDOR", 10000, 1, "OBS_PRTF"},
    {"MEIO INFO", 1400, 1, "MEIO_INFO"},
    {"INFORMAÇÃO DISPONIBILIZADA-POR", 5000, 1, nullptr, entradaPrevisao},
};

// How a control shows its column.
enum class Regra { TEXTO, CAIXA_DATA, CAIXA_HORA, DINHEIRO, DIAS };
struct Campo {
    const char* controle;
    const char* coluna;
    Regra regra = Regra::TEXTO;
};

QString segundoRegra(const Recordset& rs, const Campo& c)
{
    switch (c.regra) {
    case Regra::CAIXA_DATA: return CAIXA_DATA_COLUNA(rs, c.coluna);
    case Regra::CAIXA_HORA: return CAIXA_HORA_COLUNA(rs, c.coluna);
    case Regra::DINHEIRO: return DINHEIRO_COLUNA(rs, c.coluna);
    case Regra::DIAS: return DIAS_COLUNA(rs, c.coluna);
    case Regra::TEXTO: break;
    }
    return TEXTO_COLUNA(rs, c.coluna);
}

// A code and its text: a Null code empties both.
struct Par {
    const char* controleCodigo;
    const char* colunaCodigo;
    const char* controleTexto;
    const char* colunaTexto;
};

// Who did a step and when: by the user code (codigo) or by the user's name (codigo nullptr).
struct Passo {
    const char* controle;
    const char* usuario;
    const char* data;
    const char* hora;
    const char* codigo;
};

const Campo CAMPOS_REGISTRO[] = {
    {"LBLNR_ENVIO", "NR_ENVIO"},
    {"LBLNR_RMT", "NR_RMT"},
    {"LBLRMX_RMT", "RMX"},
    {"LBLNR_FISCAL_RMT", "NR_PRNFS"},
    {"LBLNR_CTRLS_RMT", "NR_CTRLS"},
    {"LBLTIPO_CTRLS_RMT", "TIPO_CTRLS"},
    {"LBLNR_ERM_RMT", "NR_ERM"},
    {"TXTFORNECEDOR_INFORMOU", "FORNECEDOR_INFORMOU"},
    {"MSKDT_POS", "DT_POS", Regra::CAIXA_DATA},
    {"MSKHR_POS", "HR_POS", Regra::CAIXA_HORA},
    {"CMBPRAZO", "PrzE", Regra::DIAS},
    {"MSKDTPRAZO", "DT_PRZ", Regra::CAIXA_DATA},
    {"MSKDT_ORCA", "DT_ORCA", Regra::CAIXA_DATA},
    {"MSKHR_ORCA", "HR_ORCA", Regra::CAIXA_HORA},
    {"CMBPRAZOVAL", "PRZ_ORCA", Regra::DIAS},
    {"MSKDTVALIDA", "DT_VAL", Regra::CAIXA_DATA},
    {"TXTOBSORCAMENTO", "OBSORCAMENTO"},
    {"TXTDESCRICAO_SERVOFICINA", "DESCRICAO_SERVOFICINA"},
    {"LBLvSERV", "vSERV", Regra::DINHEIRO},
    {"TXTvDESCONTO", "vDESCONTO", Regra::DINHEIRO},
    {"LBLvTerz", "vTERZ", Regra::DINHEIRO},
    {"TXTvFrete", "vFRETE", Regra::DINHEIRO},
    {"TXTvOUTROS", "vOUTROS", Regra::DINHEIRO},
    {"TXTvDESC", "vDESC", Regra::DINHEIRO},
    {"LBLvFATURA", "vFATURA", Regra::DINHEIRO},
    {"TXTCLIENTEINFORMOU", "CLIENTE_INFORMOU"},
    {"MSKDT_PCLI", "DT_PCLI", Regra::CAIXA_DATA},
    {"MSKHR_PCLI", "HR_PCLI", Regra::CAIXA_HORA},
    {"TXTDOCUMENTO", "DOCUMENTO"},
    {"LBLRMR_NFRMT", "RMR"},
};

const Par PARES_REGISTRO[] = {
    {"LBLSPS_TERZ", "SPS", "LBLSTATUS_TERZ", "STATUS"},
    {"LBLcCSF", "cCSF", "LBLCONTA_SERFOR", "CONTA_SERFOR"},
    {"LBLcFor", "cFOR", "LBLFORNECEDOR", "FORNECEDOR"},
    {"LBLNR_OCF", "NR_OCF", "LBLOCF", "OCF"},
    {"LBLsREP", "sREP", "CMBPOSICAO_REPARO", "POSICAO_REPARO"},
    {"LBLSITORCA", "SIT_ORCA", "CMBSITUACAO_ORCA", "SITUACAO_ORCA"},
};

const Passo PASSOS_REGISTRO[] = {
    {"LBLFCDTHR_CTRLEPF", "USUARIO_CTRLEPF", "DT_EM", "HR_EM", "CUS"},
    {"LBLFCDTHR_CTRLEPF_ENVIO", "USUARIO_ENVIO", "DT_ENVIO", "HR_ENVIO", "CF_ENVIO"},
    {"LBLFCDTHR_CTRLEPF_REMESSA", "USUARIO_RMT", "DT_RMT", "HR_RMT", "CF_RMT"},
    {"LBLFCDTHR_RMXEMISSAO_REMESSA", "USUARIO_RMX", "DT_RMX", "HR_RMX", nullptr},
    {"LBLFCDTHR_RMXEMBALAGEM_REMESSA", "USUARIO_RPP", "DT_RPP", "HR_RPP", nullptr},
    {"LBLFCDTHR_RMXEMBALAEXP_REMESSA", "USUARIO_EPP", "DT_EPP", "HR_EPP", nullptr},
    {"LBLFCDTHR_RMXEXPEDICAO_REMESSA", "USUARIO_LDP", "DT_LDP", "HR_LDP", nullptr},
    {"LBLFCDTHR_NOTAFISCALREMESSA", "USUARIO_ENF", "DT_ENF", "HR_ENF", nullptr},
    {"LBLFCDTHR_REGISTRONF_REMESSA", "USUARIO_RNF", "DT_RNF", "HR_RNF", nullptr},
    {"LBLFCDTHR_LIBERANF_REMESSA", "USUARIO_LNF", "DT_LNF", "HR_LNF", nullptr},
    {"LBLFCDTHR_CTRLS_RMT", "USUARIO_CTRLS", "DT_CTRLS", "HR_CTRLS", nullptr},
    {"LBLFCDTHR_ERM_RMT", "USUARIO_ERM", "DT_ERM", "HR_ERM", nullptr},
    {"LBLFCDTHR_IPFOR", "USUARIO_IPFOR", "DT_IPFOR", "HR_IPFOR", "CF_IPFOR"},
    {"LBLFCDTHR_IPCLI", "USUARIO_IPCLI", "DT_IPCLI", "HR_IPCLI", "CF_IPCLI"},
};

const Passo PASSOS_RETORNO[] = {
    {"LBLFCDTHR_CTRLEPF_RETORNO", "USUARIO_RETORNO", "DT_RETORNO", "HR_RETORNO", "CF_RETORNO"},
    {"LBLFCDTHR_CTRLEPF_RETORNO_XML", "USUARIO_XML", "DT_XML", "HR_XML", "CF_XML"},
    {"LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC", "USUARIO_EVP_RMR", "DT_EVP_RMR", "HR_EVP_RMR", "CF_EVP_RMR"},
    {"LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO", "USUARIO_LDP_RMR", "DT_LDP_RMR", "HR_LDP_RMR", "CF_LDP_RMR"},
};

const Campo CAMPOS_OS[] = {
    {"LBLOS", "NR_OS"},           {"LBLCLIENTE", "RAZAO_SOCIAL"},   {"LBLCRS", "CRS"},
    {"LBLDM", "DM"},              {"LBLNOMEPRODUTO", "NOME_PRODUTO"}, {"LBLcPROD", "CODIGO"},
    {"LBLPARTN", "PARTN"},        {"LBLPN_CLIENTE", "PN_CLIENTE"},  {"LBLCODPROD", "CODPROD"},
    {"LBLTIPOEQUIPA", "EQP"},     {"LBLCTRLINTERNO", "CTRL_INTERNO"}, {"LBLSERIE", "SERIE_PECA"},
    {"LBLSERIAL_CLIENTE", "SERIAL_CLIENTE"}, {"LBLSITITEM", "SIT_ITEM"}, {"LBLRMR", "RMR"},
    {"LBLNRFENTRADA", "NRFE"},    {"LBLFUNCIONARIO_RCBTO", "USUARIO_OS"}, {"LBLNR_NFE", "NR_DF"},
    {"LBLPNCORRETO", "PN_DIVERGE"},
};

const Par PARES_OS[] = {
    {"LBLSPROD", "S_PROD", "LBLSTATUS_PRODUTO", "SITPROD"},
    {"LBLCS", "CS", "LBLCONTASERVICO", "NOME_SERVICO"},
    {"LBLCCSP", "CCSP", "LBLNOMECCSP", "NOME_CCSP"},
    {"LBLSITOS", "SIT_OS", "LBLSTATUSOS", "SITOS"},
    {"LBLSPS", "SPS", "LBLSTATUSMERIDANO", "STATUS_MERIDANO"},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The record list

void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDFLUXOTRABALHO()
{
    trap("Y-0303-00009", "AJUSTAR_GRIDFLUXOTRABALHO", [this] {
        GRIDDADOS->setVisible(false);
        ajustarGrade(*GRIDDADOS, COLUNAS_CONSULTA, std::size(COLUNAS_CONSULTA));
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
        if (preencherGrade(*GRIDDADOS, LER_REGISTROS_CTRLEPF(chave), COLUNAS_CONSULTA, std::size(COLUNAS_CONSULTA)) ==
            0)
            ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::GRIDDADOS_Click()
{
    trap("Y-0303-00023", "GRIDDADOS_Click", [this] {
        if (GRIDDADOS->Rows() < 2 || GRIDDADOS->Row() < 1) return;
        const int linha = GRIDDADOS->Row();
        LBLOS->setText(GRIDDADOS->TextMatrix(linha, COLUNA_OS));
        NR_CTRLEPF_ESCOLHIDO = plataforma::regras::inteiro(GRIDDADOS->TextMatrix(linha, 0)).value_or(0);
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        INICIAR_TELA();
    });
}

// ---------------------------------------------------------------------------------------------
// The service order

void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS()
{
    trap("Y-0303-00012", "MOSTRAR_DADOS", [this] {
        if (LBLOS->text().isEmpty()) return;
        const Recordset rs = LER_OS_UNIDADE(numeroOs());
        if (rs.eof()) {
            ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO "
                                        "SUPERVISOR"));
            G_VER = QStringLiteral("VER");
            return;
        }
        for (const Campo& c : CAMPOS_OS) definirLegenda(QString::fromLatin1(c.controle), segundoRegra(rs, c));
        for (const Par& p : PARES_OS) {
            const bool nulo = rs[p.colunaCodigo].ehNulo();
            definirLegenda(QString::fromLatin1(p.controleCodigo), TEXTO_COLUNA(rs, p.colunaCodigo));
            definirLegenda(QString::fromLatin1(p.controleTexto), nulo ? QString() : TEXTO_COLUNA(rs, p.colunaTexto));
        }
        if (!rs["CMZ"].ehNulo()) {
            definirLegenda(QStringLiteral("LBLCMZ"), TEXTO_COLUNA(rs, "CMZ"));
            const bool um = texto::lerNumero(TEXTO_COLUNA(rs, "CMZ")) == Decimal(1);
            definirLegenda(QStringLiteral("LBLCOBRA"), um ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        } else {
            definirLegenda(QStringLiteral("LBLCMZ"), QString());
        }
        if (!rs["cSetor"].ehNulo()) {
            const bool semNome = rs["NOME_SETOR"].ehNulo();
            definirLegenda(QStringLiteral("LBLcSetor"), semNome ? QString() : TEXTO_COLUNA(rs, "cSetor"));
            definirLegenda(QStringLiteral("LBLSETOR"), TEXTO_COLUNA(rs, "NOME_SETOR"));
        }
        LBLDATAENTRADA->setText(DATA_COLUNA(rs, "DT_EM"));
        definirLegenda(QStringLiteral("LBLHORAENTRADA"), HORA_COLUNA(rs, "HR_EM"));
        definirLegenda(QStringLiteral("LBLDT_NFE"), DATA_COLUNA(rs, "DT_DF"));

        const bool divergente = LBLSITITEM->text() == QLatin1String("DIVERGENTE");
        if (divergente) LBLSITITEM->setBackColor(0xFF);
        else if (LBLSITITEM->text() == QLatin1String("OK")) LBLSITITEM->setBackColor(0xC0FFC0);
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);

        const QDate hoje = plataforma::regras::hoje();
        const QDate entrada = rs["DT_EM"].ehNulo() ? hoje : rs["DT_EM"].data();
        LBLDIAS->setText(QString::number(entrada.daysTo(hoje)));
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
        const Recordset rs = LER_OS_CTRLEPF(numeroOs(), RegistrosCtrlepf::NAO_CANCELADOS, NR_CTRLEPF_ESCOLHIDO);
        if (!rs.eof()) {
            LBLNR_CTRLEPF->setText(rs["NR_CTRLEPF"].ehNulo() ? QStringLiteral("0") : TEXTO_COLUNA(rs, "NR_CTRLEPF"));
            if (!rs["IDtCTRLEPF"].ehNulo()) {
                LBLIDtCTRLEPF->setText(TEXTO_COLUNA(rs, "IDtCTRLEPF"));
                if (!rs["TIPO_CTRLEPF"].ehNulo()) LBLTIPO_CTRLEPF->setText(TEXTO_COLUNA(rs, "TIPO_CTRLEPF"));
            }
            for (const Campo& c : CAMPOS_REGISTRO) definirLegenda(QString::fromLatin1(c.controle), segundoRegra(rs, c));
            for (const Par& p : PARES_REGISTRO) {
                const bool nulo = rs[p.colunaCodigo].ehNulo();
                definirLegenda(QString::fromLatin1(p.controleCodigo), TEXTO_COLUNA(rs, p.colunaCodigo));
                definirLegenda(QString::fromLatin1(p.controleTexto), nulo ? QString() : TEXTO_COLUNA(rs, p.colunaTexto));
            }
            for (const Passo& p : PASSOS_REGISTRO)
                definirLegenda(QString::fromLatin1(p.controle),
                               p.codigo ? QUEM_QUANDO(rs, p.usuario, p.data, p.hora, p.codigo)
                                        : QUEM_QUANDO_NOMEADO(rs, p.usuario, p.data, p.hora));
            definirLegenda(QStringLiteral("LBLNOTA_REMESSA"),
                           rs["NR_NFRMT"].ehNulo()   ? QString()
                           : rs["DT_NFRMT"].ehNulo() ? TEXTO_COLUNA(rs, "NR_NFRMT")
                                                     : TEXTO_COLUNA(rs, "NR_NFRMT") + QStringLiteral(" - ") +
                                                           DATA_COLUNA(rs, "DT_NFRMT"));
            const bool saida = !rs["DT_FIN"].ehNulo() && !rs["HR_FIN"].ehNulo();
            definirLegenda(QStringLiteral("LBLDTSAIDA_RMT"), saida ? DATA_COLUNA(rs, "DT_FIN") + QStringLiteral(" - ") +
                                                                         HORA_COLUNA(rs, "HR_FIN")
                                                                   : QString());
            if (!rs["RMR"].ehNulo()) FLAG_RETORNO = QStringLiteral("S");
        }
        if (!LBLNR_CTRLEPF->text().isEmpty()) {
            const long long registro = plataforma::regras::inteiro(LBLNR_CTRLEPF->text()).value_or(0);
            FLAG_PREVFOR = LER_PREVISOES_CTRLEPF(registro).eof() ? QStringLiteral("N") : QStringLiteral("S");
        }
        if (FLAG_RETORNO == QLatin1String("S") && !LBLRMR_NFRMT->text().isEmpty()) MOSTRAR_DADOS_CTRLEPF_RETORNO(rs);
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_DADOS_CTRLEPF_RETORNO(const Recordset& rs)
{
    // the forecasts' flag stays as the record display set it
    trap("Y-0303-00027", "MOSTRAR_DADOS_CTRLEPF", [&] {
        FLAG_DESPESA = QStringLiteral("N");
        if (rs.eof()) return;
        if (!rs["RMR"].ehNulo()) FLAG_RETORNO = QStringLiteral("S");
        for (const Passo& p : PASSOS_RETORNO)
            definirLegenda(QString::fromLatin1(p.controle), QUEM_QUANDO(rs, p.usuario, p.data, p.hora, p.codigo));
        const Valor nota = rs["NR_NFR"];
        QString retorno;
        if (!nota.ehNulo()) {
            retorno = texto::formatar(nota.decimal(), QStringLiteral("000000000"));
            if (!rs["DT_NFR"].ehNulo()) retorno += QStringLiteral(" - ") + DATA_COLUNA(rs, "DT_NFR");
        }
        definirLegenda(QStringLiteral("LBLNOTA_RETORNO"), retorno);
        LBLNR_DESPESA->setText(TEXTO_COLUNA(rs, "NR_DESPESA"));
        if (!rs["NR_DESPESA"].ehNulo()) FLAG_DESPESA = QStringLiteral("S");
    });
}

// ---------------------------------------------------------------------------------------------
// The units of the record's dispatch

void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDENVIO()
{
    trap("Y-0303-00025", "AJUSTAR_GRIDENVIO", [this] {
        ajustarGrade(*GRIDRELENVIO, COLUNAS_ENVIO, std::size(COLUNAS_ENVIO));
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_GRIDCTRLEPFENVIO_DETALHE()
{
    trap("Y-0303-00026", "CARREGAR_GRIDCTRLEPFENVIO_DETALHE", [this] {
        AJUSTAR_GRIDENVIO();
        const auto envio = plataforma::regras::inteiro(LBLNR_ENVIO->text());
        if (!envio) return;
        preencherGrade(*GRIDRELENVIO, LER_ENVIO_DETALHE(*envio), COLUNAS_ENVIO, std::size(COLUNAS_ENVIO));
    });
}

// ---------------------------------------------------------------------------------------------
// The supplier's forecasts

void CTRLEPROD_FRMCTRLEPF_DETALHE::AJUSTAR_GRIDPREVFOR()
{
    trap("Y-0303-00030", "AJUSTAR_GRIDPREVFOR", [this] {
        GRIDPREVFOR->setVisible(false);
        ajustarGrade(*GRIDPREVFOR, COLUNAS_PREVISAO, std::size(COLUNAS_PREVISAO));
        GRIDPREVFOR->setVisible(true);
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_GRIDPREVFOR()
{
    trap("Y-0303-00031", "CARREGAR_GRIDPREVFOR", [this] {
        AJUSTAR_GRIDPREVFOR();
        const auto registro = plataforma::regras::inteiro(LBLNR_CTRLEPF->text());
        if (LBLNR_CTRLEPF->text().isEmpty()) return;
        const int itens = preencherGrade(*GRIDPREVFOR, LER_PREVISOES_CTRLEPF(registro.value_or(0)), COLUNAS_PREVISAO,
                                         std::size(COLUNAS_PREVISAO));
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
        const Recordset rs = LER_PREVISOES_CTRLEPF(0, *previsao);
        if (rs.eof()) {
            ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO"));
            return;
        }
        LBLDT_INFO->setText(CAIXA_DATA_COLUNA(rs, "DT_INFO"));
        LBLFORINFORMOU_PREVISAO->setText(TEXTO_COLUNA(rs, "FORNECEDOR_INFO"));
        LBLOBS_PRTF->setText(TEXTO_COLUNA(rs, "OBS_PRTF"));
        LBLDT_PRTF->setText(CAIXA_DATA_COLUNA(rs, "DT_PRTF"));
        const bool semMeio = rs["cMinfo"].ehNulo();
        LBLcMinfo->setText(TEXTO_COLUNA(rs, "cMinfo"));
        LBLMEIO_INFO->setText(semMeio ? QString() : TEXTO_COLUNA(rs, "MEIO_INFO"));
        LBLFCDTHR_PREVFOR->setText(entradaPrevisao(rs));
    });
}

long long CTRLEPROD_FRMCTRLEPF_DETALHE::numeroOs() const
{
    return plataforma::regras::inteiro(LBLOS->text()).value_or(0);
}

}  // namespace external_repair
