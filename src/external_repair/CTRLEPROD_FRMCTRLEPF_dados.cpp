// The external-repair screen: the key kinds and the number box, the unit's service order, its
// external-repair record and the dispatch-detail grid.

#include "CTRLEPROD_FRMCTRLEPF.h"
#include "ctrlepf.h"

#include "platform/globais.h"
#include "platform/texto.h"
#include "service/busca_os.h"
#include "services/interno.h"
#include "services/portao_os.h"

#include <QDate>

using namespace plataforma;
using namespace plataforma::ui;
using plataforma::db::Recordset;

namespace external_repair {

namespace {

QString texto(const Recordset& rs, const char* coluna)
{
    const Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.texto();
}

QString dataTexto(const Valor& v) { return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy")); }
QString horaTexto(const Valor& v) { return v.ehNulo() ? QString() : v.hora().toString(QStringLiteral("HH:mm:ss")); }

QString caixaData(const Recordset& rs, const char* coluna)
{
    const Valor v = rs[coluna];
    return v.ehNulo() ? DATA_VAZIA : dataTexto(v);
}

QString caixaHora(const Recordset& rs, const char* coluna)
{
    const Valor v = rs[coluna];
    return v.ehNulo() ? HORA_VAZIA : horaTexto(v);
}

QString dinheiro(const Recordset& rs, const char* coluna)
{
    const Valor v = rs[coluna];
    return v.ehNulo() ? QString() : texto::formatar(v.decimal(), QStringLiteral("###,###,##0.00"));
}

QString dias(const Recordset& rs, const char* coluna)
{
    const Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.texto() + QStringLiteral(" DIAS");
}

// Who entered a step and when: only with its date, time and user code.
QString carimboEntrada(const Recordset& rs, const char* usuario, const char* dt, const char* hr, const char* cus)
{
    if (rs[dt].ehNulo() || rs[hr].ehNulo() || rs[cus].ehNulo()) return {};
    return texto(rs, usuario) + QStringLiteral(" - ") + dataTexto(rs[dt]) + QStringLiteral("-") + horaTexto(rs[hr]);
}

// Who did a step and when: with the user's name, missing date and time leaving their places.
QString carimboPasso(const Recordset& rs, const char* usuario, const char* dt, const char* hr)
{
    if (rs[usuario].ehNulo()) return {};
    return texto(rs, usuario) + QStringLiteral("-") + dataTexto(rs[dt]) + QStringLiteral(" - ") + horaTexto(rs[hr]);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Key kinds and the number box

void CTRLEPROD_FRMCTRLEPF::escolherChave(const char* legenda, long long cor, bool esvaziar, bool focar)
{
    LBLMOSTRAOS->setText(QString::fromUtf8(legenda));
    LBLMOSTRAOS->setBackColor(cor);
    TXTNUMERO->setVisible(true);
    if (esvaziar) TXTNUMERO->clear();
    if (focar) SetFocus(TXTNUMERO);
}

void CTRLEPROD_FRMCTRLEPF::OPTOS_Click()
{
    escolherChave("ORDEM DE SERVIÇO", 0xC0FFFF, true, !acaoEh("ABERTURA") && !acaoEh("INICIAR"));
}

void CTRLEPROD_FRMCTRLEPF::OPTCTRLI_Click() { escolherChave("CONTROLE INTERNO", 0xC0FFC0, true, false); }

void CTRLEPROD_FRMCTRLEPF::OPTSERIE_Click() { escolherChave("NUMERO DE SERIE", 0xFFFFC0, false, !acaoEh("INICIAR")); }

void CTRLEPROD_FRMCTRLEPF::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("Y-0089-00044", "TXTNUMERO_KeyPress", [&] {
        const QString chave = LBLMOSTRAOS->text();
        const service::ModoNumero modo = chave == QStringLiteral("ORDEM DE SERVIÇO") ? service::ModoNumero::OS
                                         : chave == QLatin1String("CONTROLE INTERNO") ? service::ModoNumero::CTRLI
                                         : chave == QLatin1String("NUMERO DE SERIE")  ? service::ModoNumero::SERIE
                                                                                      : service::ModoNumero::OUTRO;
        // the internal control number takes its "P" only as its first character
        const bool pForaDoInicio = KeyAscii == 'P' && (TXTNUMERO->cursorPosition() != 0 ||
                                                       TXTNUMERO->text().contains(QLatin1Char('P')));
        if (!service::FILTRAR_TECLA_CHAVE_OS(KeyAscii, modo)) {
            if (pForaDoInicio) KeyAscii = 0;
            return;
        }
        if (TXTNUMERO->text().isEmpty()) {
            service::AVISAR_NUMERO_AUSENTE(modo);
            return;
        }
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

// ---------------------------------------------------------------------------------------------
// The unit

void CTRLEPROD_FRMCTRLEPF::MOSTRAR_DADOS()
{
    trap("Y-0089-00012", "MOSTRAR_DADOS", [this] {
        if (LBLOS->text().isEmpty()) return;
        const Recordset rs = LER_OS_UNIDADE(numeroOs());
        if (rs.eof()) {
            ui::mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO "
                                        "SUPERVISOR"));
            G_VER = QStringLiteral("VER");
            return;
        }
        static const std::pair<const char*, const char*> textos[] = {
            {"LBLOS", "NR_OS"},           {"LBLRMR", "RMR"},
            {"LBLNR_NFE", "NR_DF"},       {"LBLCODPROD", "CODPROD"},
            {"LBLCODIGO", "CODIGO"},      {"LBLPARTN", "PARTN"},
            {"LBLTIPOEQUIPA", "EQP"},     {"LBLNOMEPRODUTO", "NOME_PRODUTO"},
            {"LBLPN_CLIENTE", "PN_CLIENTE"}, {"LBLCTRLINTERNO", "CTRL_INTERNO"},
            {"LBLSERIE", "SERIE_PECA"},   {"LBLSERIAL_CLIENTE", "SERIAL_CLIENTE"},
            {"LBLDM", "DM"},              {"LBLSITITEM", "SIT_ITEM"},
            {"LBLCRS", "CRS"},            {"LBLCLIENTE", "RAZAO_SOCIAL"},
            {"LBLFUNCIONARIO_RCBTO", "USUARIO_OS"}, {"LBLNRFENTRADA", "NRFE"},
        };
        for (const auto& [rotulo, coluna] : textos) definirLegenda(QString::fromLatin1(rotulo), texto(rs, coluna));
        static const std::tuple<const char*, const char*, const char*, const char*> pares[] = {
            {"LBLCCSP", "CCSP", "LBLNOMECCSP", "NOME_CCSP"},
            {"LBLCS", "CS", "LBLCONTASERVICO", "NOME_SERVICO"},
            {"LBLSPROD", "S_PROD", "LBLSTATUS_PRODUTO", "SITPROD"},
            {"LBLSITOS", "SIT_OS", "LBLSTATUSOS", "SITOS"},
            {"LBLSPS", "SPS", "LBLSTATUSMERIDANO", "STATUS_MERIDANO"},
        };
        for (const auto& [codigo, colunaCodigo, nome, colunaNome] : pares) {
            const bool nulo = rs[colunaCodigo].ehNulo();
            definirLegenda(QString::fromLatin1(codigo), nulo ? QString() : texto(rs, colunaCodigo));
            definirLegenda(QString::fromLatin1(nome), nulo ? QString() : texto(rs, colunaNome));
        }
        definirLegenda(QStringLiteral("LBLTIPO_RS"), QStringLiteral("CLIENTE"));
        if (!rs["CMZ"].ehNulo()) {
            definirLegenda(QStringLiteral("LBLCMZ"), texto(rs, "CMZ"));
            definirLegenda(QStringLiteral("LBLCOBRA"),
                           rs["CMZ"].inteiro() == 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        } else {
            definirLegenda(QStringLiteral("LBLCMZ"), QString());
        }
        LBLDT_NFE->setText(rs["DT_EM"].ehNulo() ? QString() : dataTexto(rs["DT_EM"]));
        definirLegenda(QStringLiteral("LBLHORAENTRADA"), rs["HR_EM"].ehNulo() ? QString() : horaTexto(rs["HR_EM"]));
        const bool semSetor = rs["cSetor"].ehNulo() || rs["NOME_SETOR"].ehNulo();
        definirLegenda(QStringLiteral("LBLcSetor"), semSetor ? QString() : texto(rs, "cSetor"));
        definirLegenda(QStringLiteral("LBLSETOR"), semSetor ? QString() : texto(rs, "NOME_SETOR"));

        const bool divergente = LBLSITITEM->text() == QLatin1String("DIVERGENTE");
        if (divergente) LBLSITITEM->setBackColor(0xFF);
        else if (LBLSITITEM->text() == QLatin1String("OK")) LBLSITITEM->setBackColor(0xC0FFC0);
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);

        const QDate hoje = services::interno::hoje();
        const QDate entrada = LBLDT_NFE->text().isEmpty()
                                  ? hoje
                                  : QDate::fromString(LBLDT_NFE->text(), QStringLiteral("dd/MM/yyyy"));
        LBLDIAS->setText(QString::number(entrada.daysTo(hoje)));
        MOSTRAR_DADOS_CTRLEPF();
    });
}

void CTRLEPROD_FRMCTRLEPF::MOSTRAR_DADOS_CTRLEPF()
{
    trap("Y-0089-00085", "MOSTRAR_DADOS_CTRLEPF", [this] {
        const Recordset rs = LER_OS_CTRLEPF(numeroOs());
        if (rs.eof()) return;
        const auto escrever = [this](const char* nome, const QString& valor) {
            definirLegenda(QString::fromLatin1(nome), valor);
        };
        const auto par = [&](const char* codigo, const char* colunaCodigo, const char* nome, const char* colunaNome) {
            const bool nulo = rs[colunaCodigo].ehNulo();
            escrever(codigo, nulo ? QString() : texto(rs, colunaCodigo));
            escrever(nome, nulo ? QString() : texto(rs, colunaNome));
        };
        // tab CTRLEPF
        escrever("LBLNR_CTRLEPF", rs["NR_CTRLEPF"].ehNulo() ? QStringLiteral("0") : texto(rs, "NR_CTRLEPF"));
        if (!rs["IDtCTRLEPF"].ehNulo()) {
            LBLIDtCTRLEPF->setText(texto(rs, "IDtCTRLEPF"));
            if (!rs["TIPO_CTRLEPF"].ehNulo()) LBLTIPO_CTRLEPF->setText(texto(rs, "TIPO_CTRLEPF"));
        }
        escrever("LBLFCDTHR_CTRLEPF", carimboEntrada(rs, "USUARIO_CTRLEPF", "DT_EM", "HR_EM", "CUS"));
        par("LBLcCSF", "cCSF", "LBLCONTA_SERFOR", "CONTA_SERFOR");
        par("LBLSPS_TERZ", "SPS", "LBLSTATUS_TERZ", "STATUS");
        // tab Envio
        escrever("LBLNR_ENVIO", texto(rs, "NR_ENVIO"));
        escrever("LBLFCDTHR_CTRLEPF_ENVIO", carimboEntrada(rs, "USUARIO_ENVIO", "DT_ENVIO", "HR_ENVIO", "CF_ENVIO"));
        par("LBLcFor", "cFOR", "LBLFORNECEDOR", "FORNECEDOR");
        // tab Remessa
        escrever("LBLNR_RMT", texto(rs, "NR_RMT"));
        escrever("LBLFCDTHR_CTRLEPF_REMESSA", carimboEntrada(rs, "USUARIO_RMT", "DT_RMT", "HR_RMT", "CF_RMT"));
        escrever("LBLRMX_RMT", texto(rs, "RMX"));
        escrever("LBLNR_FISCAL_RMT", texto(rs, "NR_PRNFS"));
        escrever("LBLFCDTHR_RMXEMISSAO_REMESSA", carimboPasso(rs, "USUARIO_RMX", "DT_RMX", "HR_RMX"));
        escrever("LBLFCDTHR_RMXEMBALAGEM_REMESSA", carimboPasso(rs, "USUARIO_EVP", "DT_EVP", "HR_EVP"));
        escrever("LBLFCDTHR_RMXEMBALAEXP_REMESSA", carimboPasso(rs, "USUARIO_EPP", "DT_EPP", "HR_EPP"));
        escrever("LBLFCDTHR_RMXEXPEDICAO_REMESSA", carimboPasso(rs, "USUARIO_LDP", "DT_LDP", "HR_LDP"));
        escrever("LBLNOTA_REMESSA", rs["NR_NFRMT"].ehNulo()   ? QString()
                                    : rs["DT_NFRMT"].ehNulo() ? texto(rs, "NR_NFRMT")
                                                              : texto(rs, "NR_NFRMT") + QStringLiteral(" - ") +
                                                                    dataTexto(rs["DT_NFRMT"]));
        escrever("LBLFCDTHR_NOTAFISCALREMESSA", carimboPasso(rs, "USUARIO_ENF", "DT_ENF", "HR_ENF"));
        escrever("LBLFCDTHR_REGISTRONF_REMESSA", carimboPasso(rs, "USUARIO_RNF", "DT_RNF", "HR_RNF"));
        escrever("LBLFCDTHR_LIBERANF_REMESSA", carimboPasso(rs, "USUARIO_LNF", "DT_LNF", "HR_LNF"));
        escrever("LBLNR_CTRLS_RMT", texto(rs, "NR_CTRLS"));
        escrever("LBLTIPO_CTRLS_RMT", texto(rs, "TIPO_CTRLS"));
        escrever("LBLFCDTHR_CTRLS_RMT", carimboPasso(rs, "USUARIO_CTRLS", "DT_CTRLS", "HR_CTRLS"));
        escrever("LBLNR_ERM_RMT", texto(rs, "NR_ERM"));
        escrever("LBLFCDTHR_ERM_RMT", carimboPasso(rs, "USUARIO_ERM", "DT_ERM", "HR_ERM"));
        escrever("LBLDTSAIDA_RMT", rs["DT_FIN"].ehNulo()
                                       ? QString()
                                       : dataTexto(rs["DT_FIN"]) + QStringLiteral(" - ") + horaTexto(rs["HR_FIN"]));
        // tab Fornecedor
        par("LBLsREP", "sREP", "CMBPOSICAO_REPARO", "POSICAO_REPARO");
        TXTFORNECEDOR_INFORMOU->setText(texto(rs, "FORNECEDOR_INFORMOU"));
        MSKDT_POS->setTextValue(caixaData(rs, "DT_POS"));
        MSKHR_POS->setTextValue(caixaHora(rs, "HR_POS"));
        CMBPRAZO->setTextValue(dias(rs, "PrzE"));
        MSKDTPRAZO->setTextValue(caixaData(rs, "DT_PRZ"));
        LBLFCDTHR_IPFOR->setText(carimboEntrada(rs, "USUARIO_IPFOR", "DT_IPFOR", "HR_IPFOR", "CF_IPFOR"));
        MSKDT_ORCA->setTextValue(caixaData(rs, "DT_ORCA"));
        MSKHR_ORCA->setTextValue(caixaHora(rs, "HR_ORCA"));
        CMBPRAZOVAL->setTextValue(dias(rs, "PRZ_ORCA"));
        MSKDTVALIDA->setTextValue(caixaData(rs, "DT_VAL"));
        TXTOBSORCAMENTO->setTextValue(texto(rs, "OBSORCAMENTO"));
        TXTDESCRICAO_SERVOFICINA->setTextValue(texto(rs, "DESCRICAO_SERVOFICINA"));
        LBLvSERV->setText(dinheiro(rs, "vSERV"));
        TXTvDESCONTO->setText(dinheiro(rs, "vDESCONTO"));
        LBLvTerz->setText(dinheiro(rs, "vTERZ"));
        TXTvFrete->setText(dinheiro(rs, "vFRETE"));
        TXTvOUTROS->setText(dinheiro(rs, "vOUTROS"));
        TXTvDESC->setText(dinheiro(rs, "vDESC"));
        LBLvFATURA->setText(dinheiro(rs, "vFATURA"));
        // tab Posição Orca
        par("LBLSITORCA", "SIT_ORCA", "CMBSITUACAO_ORCA", "SITUACAO_ORCA");
        TXTCLIENTEINFORMOU->setText(texto(rs, "CLIENTE_INFORMOU"));
        MSKDT_PCLI->setTextValue(caixaData(rs, "DT_PCLI"));
        MSKHR_PCLI->setTextValue(caixaHora(rs, "HR_PCLI"));
        TXTDOCUMENTO->setText(texto(rs, "DOCUMENTO"));
        LBLFCDTHR_IPCLI->setText(carimboEntrada(rs, "USUARIO_IPCLI", "DT_IPCLI", "HR_IPCLI", "CF_IPCLI"));
    });
}

// ---------------------------------------------------------------------------------------------
// Dispatch-detail grid

void CTRLEPROD_FRMCTRLEPF::AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE()
{
    trap("Y-0089-00075", "AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE", [this] {
        struct Coluna {
            const char* titulo;
            int largura;
            int alinhamento;
        };
        static const Coluna colunas[] = {
            {"ITEM", 900, 4},         {"CTRLEPF", 1000, 4}, {"NR CTRLEPF", 1200, 4},  {"RAZAO SOCIAL", 5000, 1},
            {"OS", 900, 4},           {"PN CLIENTE", 2000, 4}, {"CODIGO", 800, 4}, {"PRODUTO", 5000, 1},
            {"CTRL INTERNO", 1500, 4}, {"SERIE PEÇA", 1500, 4},
        };
        GRIDRELENVIO->Clear();
        GRIDRELENVIO->setCols(1);
        GRIDRELENVIO->setRows(1);
        GRIDRELENVIO->setCols(10);
        for (int c = 0; c < 10; ++c) {
            GRIDRELENVIO->setTextMatrix(0, c, QString::fromUtf8(colunas[c].titulo));
            GRIDRELENVIO->setColWidth(c, colunas[c].largura);
            GRIDRELENVIO->setColAlignment(c, colunas[c].alinhamento);
        }
    });
}

void CTRLEPROD_FRMCTRLEPF::CARREGAR_GRIDCTRLEPFENVIO_DETALHE()
{
    trap("Y-0089-00076", "CARREGAR_GRIDCTRLEPFENVIO_DETALHE", [this] {
        AJUSTAR_GRIDCTRLEPF_ENVIO_DETALHE();
        if (LBLNR_ENVIO->text().isEmpty()) return;
        int linha = 0;
        for (Recordset rs = LER_ENVIO_DETALHE(LBLNR_ENVIO->text().toLongLong()); !rs.eof(); rs.moveNext()) {
            ++linha;
            GRIDRELENVIO->setRows(linha + 1);
            GRIDRELENVIO->setTextMatrix(linha, 0, QString::number(linha));
            const char* colunas[] = {"CTRLEPF", "NR_CTRLEPF", "RAZAO_SOCIAL", "NR_OS", "PN_CLIENTE",
                                     "CODIGO",  "NOME_PRODUTO", "CTRL_INTERNO", "SERIE_PECA"};
            for (int c = 0; c < 9; ++c) GRIDRELENVIO->setTextMatrix(linha, c + 1, texto(rs, colunas[c]));
        }
    });
}

long long CTRLEPROD_FRMCTRLEPF::numeroOs() const
{
    return services::interno::codigoDoTexto(LBLOS->text()).value_or(0);
}

}  // namespace external_repair
