#include "filtros_rmr.h"

#include "fiscal/documentos_fiscais.h"

#include "services/datas.h"
#include "services/meridano.h"
#include "services/razao_social.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"

#include <limits>

namespace receiving {

using plataforma::db::Recordset;
using plataforma::ui::mensagem;

namespace {

const QString TITULO = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO");

}  // namespace

ParteEscolhida BUSCAR_PARTE_DO_FILTRO(const QString& TIPO, const QString& NOME)
{
    struct Tabela {
        const char* tipo;
        const char* tabela;
        const char* condicao;
    };
    // customers and suppliers by legal name, never a branch; own companies by trade name among
    // the active rows
    static const Tabela TABELAS[] = {
        {"CLIENTE", "SIS_RS_CLIENTE", "RAZAO_SOCIAL = ? AND COALESCE(IDcRS, 0) <> 4"},
        {"FORNECEDOR", "SIS_RS_FORNECEDOR", "RAZAO_SOCIAL = ? AND COALESCE(IDcRS, 0) <> 4"},
        {"EMPRESA", "SIS_RS_EMPRESA", "SIT_REG = 'E' AND FANTASIA = ?"}};
    auto parte = [](const Recordset& rs) {
        ParteEscolhida p;
        p.encontrada = true;
        p.CRS = rs["CRS"].texto();
        p.IDtRS = rs["IDtRS"].texto();
        p.IDcRS = rs["IDcRS"].texto();
        p.CMZ_nulo = !rs.temCampo(QStringLiteral("CMZ")) || rs["CMZ"].ehNulo();
        p.CMZ = p.CMZ_nulo ? QString() : rs["CMZ"].texto();
        p.RAZAO_SOCIAL = rs["RAZAO_SOCIAL"].texto();
        return p;
    };
    for (const Tabela& t : TABELAS) {
        if (TIPO != QLatin1String(t.tipo)) continue;
        const Recordset rs = services::consultarMeridano(
            QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, CMZ, IDtRS FROM ") + QLatin1String(t.tabela) +
                QStringLiteral(" WHERE ") + QLatin1String(t.condicao) + QStringLiteral(" ORDER BY CRS LIMIT 1"),
            {NOME});
        if (rs.eof()) return {};
        return parte(rs);
    }
    // another kind: the table its party list reads
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL =
        QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND TIPO_RS = ? ORDER BY IDtRS LIMIT 1");
    const Recordset tipo = G_CONEXAO.consultar(G_SQL, {TIPO});
    if (tipo.eof()) return {};
    const QString tabela = services::TABELA_RAZAO_COMBO(tipo["IDtRS"].inteiro());
    if (tabela.isEmpty()) return {};
    G_SQL = QStringLiteral("SELECT RAZAO_SOCIAL, CRS, IDcRS, IDtRS FROM ") + plataforma::db::identificador(tabela) +
            QStringLiteral(" WHERE RAZAO_SOCIAL = ? AND COALESCE(IDcRS, 0) <> 4 ORDER BY CRS LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {NOME});
    if (rs.eof()) return {};
    return parte(rs);
}

double TAMANHO_FONTE_RAZAO_SOCIAL(qsizetype caracteres)
{
    if (caracteres <= 19) return 14;
    if (caracteres <= 39) return 12;
    if (caracteres <= 49) return 10;
    return 8;
}

const std::vector<ModoData>& MODOS_DATA()
{
    static const std::vector<ModoData> modos = {
        {"ANO", "####", "____", "ANO"},
        {"DIA/MES/ANO", "##/##/####", "__/__/____", "DATA(DIA)"},
        {"DIA/MES", "##/##", "__/__", "DIA/MES"},
        {"DIA/ANO", "##/####", "__/____", "DIA/ANO"},
        {"MES/ANO", "##/####", "__/____", "MES/ANO"},
        {"PERIODO", nullptr, "__/__/____", nullptr},
    };
    return modos;
}

const ModoData& MODO_DIA()
{
    static const ModoData dia{"DIA", "##", "__", "DIA"};
    return dia;
}

const ModoData* MODO_DATA(const QString& modo)
{
    for (const ModoData& m : MODOS_DATA())
        if (modo == QLatin1String(m.modo)) return &m;
    if (modo == QLatin1String(MODO_DIA().modo)) return &MODO_DIA();
    return nullptr;
}

bool VALIDAR_DATA_DO_MODO(const QString& modo, const QString& texto)
{
    if (modo == QLatin1String("ANO")) return services::VALIDAR_ANO(texto);
    if (modo == QLatin1String("DIA/MES/ANO") || modo == QLatin1String("PERIODO")) return services::VALIDAR_DATA(texto);
    if (modo == QLatin1String("DIA/MES")) return services::VALIDAR_DIA_MES(texto);
    if (modo == QLatin1String("DIA/ANO")) return services::VALIDAR_DIA_ANO(texto);
    if (modo == QLatin1String("MES/ANO")) return services::VALIDAR_MES_ANO(texto);
    return true;
}

CampoTempo CONSISTE_TEMPO(const FiltroTempo& f, const char* diaAnoVazio)
{
    G_VER.clear();
    auto falta = [](const char* texto, CampoTempo campo) {
        mensagem(QString::fromUtf8(texto), plataforma::ui::INFORMACAO, TITULO);
        G_VER = QStringLiteral("VER");
        return campo;
    };
    auto recusa = [] {
        G_VER = QStringLiteral("VER");
        return CampoTempo::Nenhum;
    };
    if (f.filtro.isEmpty())
        return falta("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA", CampoTempo::Filtro);
    if (f.modo.isEmpty()) return CampoTempo::Nenhum;
    const ModoData* m = MODO_DATA(f.modo);
    if (!m) return CampoTempo::Nenhum;
    if (!m->mascara) {
        if (f.inicio == DATA_VAZIA)
            return falta("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO", CampoTempo::Inicio);
        if (f.fim == DATA_VAZIA)
            return falta("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO", CampoTempo::Fim);
        if (!services::VALIDAR_DATA(f.inicio) || !services::VALIDAR_DATA(f.fim) ||
            !services::VALIDAR_PERIODO(f.inicio, f.fim))
            return recusa();
        return CampoTempo::Nenhum;
    }
    if (f.data == QLatin1String(m->vazio)) {
        static const std::pair<const char*, const char*> VAZIOS[] = {
            {"ANO", "FAVOR INFORMAR O ANO DA PESQUISA"},
            {"DIA/MES/ANO", "FAVOR INFORMAR A DATA A SER PESQUISADO"},
            {"DIA/MES", "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"},
            {"DIA/ANO", "FAVOR INFORMAR O DIA E O ANO A SER PESQUISADO"},
            {"MES/ANO", "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"}};
        if (diaAnoVazio && f.modo == QLatin1String("DIA/ANO")) return falta(diaAnoVazio, CampoTempo::Data);
        for (const auto& [modo, texto] : VAZIOS)
            if (f.modo == QLatin1String(modo)) return falta(texto, CampoTempo::Data);
    }
    if (!VALIDAR_DATA_DO_MODO(f.modo, f.data)) return recusa();
    return CampoTempo::Nenhum;
}

bool CONFERIR_DOCUMENTO_FISCAL(const QString& numero, bool parteEscolhida, const QString& IDtRS, const QString& CRS)
{
    return CONFERIR_DOCUMENTO_FISCAL(numero, parteEscolhida, IDtRS, CRS, QStringLiteral("1"), 55, QStringLiteral("1"));
}

bool CONFERIR_DOCUMENTO_FISCAL(const QString& numero, bool parteEscolhida, const QString& IDtRS, const QString& CRS,
                               const QString& EMISSAO, long long IDmDF, const QString& DIRECAO)
{
    if (numero.isEmpty()) return true;
    const QString NAO_LOCALIZADO = QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL");
    bool ok = false;
    const long long n = numero.toLongLong(&ok);
    // the book's numbers are 32-bit: another text is no number of it
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        mensagem(NAO_LOCALIZADO);
        return false;
    }
    if (parteEscolhida)
        return fiscal::LOCALIZAR_DOCUMENTO_FISCAL(EMISSAO, IDmDF, DIRECAO, n, IDtRS.toLongLong(), CRS.toLongLong());
    if (fiscal::LOCALIZAR_DOCUMENTO_FISCAL_NFSE(EMISSAO, IDmDF, DIRECAO, n)) return true;
    mensagem(NAO_LOCALIZADO);
    return false;
}

}  // namespace receiving
